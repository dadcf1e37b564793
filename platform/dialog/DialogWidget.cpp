#include "dialog/DialogWidget.h"

#include "dialog/DialogFont.h"
#include "object/QtText.h"
#include "resource/IconResource.h"
#include "resource/ResourceText.h"
#include "window/PixelArtIcon.h"
#include "window/ValueLabel.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>
#include <string_view>

namespace {

QString ControlName(const DialogControl& control, int order) {
    return control.id == IDC_STATIC ? QStringLiteral("static%1").arg(order)
                                    : QStringLiteral("control%1").arg(control.id);
}

Qt::WindowFlags DialogFlags(DWORD style) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (style & WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

Qt::Alignment TextAlignment(DWORD kind, DWORD center, DWORD right) {
    if (kind == center)
        return Qt::AlignHCenter;
    if (kind == right)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

// "#128" names icon resource 128.
UINT IconId(const char* text) {
    const std::string_view name = text ? text : "";
    return name.size() > 1 && name[0] == '#' ? static_cast<UINT>(std::atoi(name.data() + 1)) : 0;
}

// A static icon shows the icon's image of the system's icon size, as large as the control
// needs, enlarged pixel by pixel on a high-DPI screen.
void ShowIcon(QLabel& label, UINT iconId) {
    const char* path = AfxFindIconPath(iconId);
    if (!path)
        return;
    constexpr int kIconSize = 32;
    const QImage image = QIcon(ToQString(path)).pixmap(QSize(kIconSize, kIconSize), 1.0).toImage();
    label.setPixmap(
        PixelArtIcon(image).pixmap(QSize(kIconSize, kIconSize), label.devicePixelRatioF()));
    label.resize(kIconSize, kIconSize);
}

} // namespace

DialogWidget::DialogWidget(CWnd* owner, const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent, DialogFlags(dialogTemplate.style)), WindowBinding(owner) {
    setFont(DialogFont(dialogTemplate.fontName, dialogTemplate.pointSize));
    m_baseUnits = DialogBaseUnits(font());
    setWindowTitle(Translated(kDialogContext, dialogTemplate.caption));

    QWidget* previousTabStop = nullptr;
    int order = 0;
    for (const DialogControl& control : dialogTemplate.controls) {
        QWidget* widget = makeControl(control, ++order);
        if (!(control.style & WS_TABSTOP))
            continue;
        if (previousTabStop)
            setTabOrder(previousTabStop, widget);
        else
            m_firstTabStop = widget;
        previousTabStop = widget;
    }

    const QSize size = toPixels(0, 0, dialogTemplate.cx, dialogTemplate.cy).size();
    if (dialogTemplate.style & WS_THICKFRAME)
        resize(size);
    else
        setFixedSize(size);
}

QWidget* DialogWidget::makeControl(const DialogControl& control, int order) {
    QWidget* widget = nullptr;
    switch (control.kind) {
    case DialogControlKind::Button:
        widget = makeButton(control);
        break;
    case DialogControlKind::Edit:
        widget = makeEdit(control);
        break;
    case DialogControlKind::Static:
        widget = makeStatic(control);
        break;
    }
    widget->setObjectName(ControlName(control, order));
    if (control.accessibleName)
        widget->setAccessibleName(Translated(kDialogContext, control.accessibleName));
    widget->setGeometry(toPixels(control.x, control.y, control.cx, control.cy));
    if (control.kind == DialogControlKind::Static && (control.style & SS_TYPEMASK) == SS_ICON)
        ShowIcon(*static_cast<QLabel*>(widget), IconId(control.text));
    if (control.style & WS_TABSTOP)
        widget->setFocusPolicy(Qt::StrongFocus);
    widget->setVisible(control.style & WS_VISIBLE);
    widget->lower(); // earlier controls lie on top, so group boxes never cover what they frame
    m_controls.push_back(widget);
    return widget;
}

QWidget* DialogWidget::makeButton(const DialogControl& control) {
    const DWORD kind = control.style & BS_TYPEMASK;
    if (kind == BS_GROUPBOX)
        return new QGroupBox(Translated(kDialogContext, control.text), this);

    auto* button = new QPushButton(Translated(kDialogContext, control.text), this);
    button->setDefault(kind == BS_DEFPUSHBUTTON);
    button->setFocusPolicy(Qt::ClickFocus);
    const int id = control.id;
    connect(button, &QPushButton::clicked, this, [this, id] { sendCommand(id); });
    return button;
}

QWidget* DialogWidget::makeEdit(const DialogControl& control) {
    auto* edit = new QLineEdit(Translated(kDialogContext, control.text), this);
    edit->setAlignment(TextAlignment(control.style & (ES_CENTER | ES_RIGHT), ES_CENTER, ES_RIGHT) |
                       Qt::AlignVCenter);
    edit->setFrame(control.style & WS_BORDER);
    edit->setReadOnly(control.style & ES_READONLY);
    edit->setFocusPolicy(Qt::ClickFocus);
    return edit;
}

QWidget* DialogWidget::makeStatic(const DialogControl& control) {
    auto* label = new ValueLabel(QString(), this);
    connect(label, &ValueLabel::ValueChanged, this, [this, label] {
        if (isVisible())
            emit ValueShown(label);
    });
    const DWORD kind = control.style & SS_TYPEMASK;
    if (kind != SS_ICON) {
        label->setTextFormat(Qt::PlainText);
        label->setText(Translated(kDialogContext, control.text));
        label->setAlignment(TextAlignment(kind, SS_CENTER, SS_RIGHT) | Qt::AlignTop);
        label->setWordWrap(kind != SS_LEFTNOWORDWRAP);
    }
    if (control.style & WS_BORDER) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

QWidget* DialogWidget::control(int id) const {
    return findChild<QWidget*>(QStringLiteral("control%1").arg(id), Qt::FindDirectChildrenOnly);
}

QRect DialogWidget::toPixels(int x, int y, int cx, int cy) const {
    const int left = DialogUnitsToPixels(x, m_baseUnits.width(), 4);
    const int top = DialogUnitsToPixels(y, m_baseUnits.height(), 8);
    const int right = DialogUnitsToPixels(x + cx, m_baseUnits.width(), 4);
    const int bottom = DialogUnitsToPixels(y + cy, m_baseUnits.height(), 8);
    return {left, top, right - left, bottom - top};
}

void DialogWidget::focusFirstTabStop() {
    if (m_firstTabStop)
        m_firstTabStop->setFocus(Qt::TabFocusReason);
}

void DialogWidget::reject() {
    sendCommand(IDCANCEL);
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    Deliver(this, WM_CLOSE);
}

void DialogWidget::sendCommand(int id) {
    Deliver(this, WM_COMMAND, static_cast<WPARAM>(static_cast<unsigned>(id) & 0xFFFF), 0);
}
