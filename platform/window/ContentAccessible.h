#pragma once
// Internal: how assistive tools see a window's client area: after any child widgets, what its
// last paint showed (ShownContent), each line as a static text and each table as a table of
// cells named by its caption. The area asks for a paint when a tool first looks, so nothing is
// kept while none does.

#include <QAccessibleWidget>

#include <vector>

class ClientWidget;

void InstallContentAccessible(); // may be called again; Qt keeps one

class ContentAccessible : public QAccessibleWidget {
public:
    explicit ContentAccessible(ClientWidget* client);
    ~ContentAccessible() override;

    static ContentAccessible* Of(ClientWidget& client); // made if not there yet

    void Forget();   // before the content changes: tools drop what they hold of it
    void Announce(); // after it changed: tools learn the new blocks

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    ClientWidget* client() const;
    int widgetChildCount() const { return QAccessibleWidget::childCount(); }

    mutable std::vector<QAccessible::Id> m_blocks; // 0 until a block is asked for
};
