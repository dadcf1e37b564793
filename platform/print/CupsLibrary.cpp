#include "print/CupsLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace {

template <typename Function> bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<CupsLibrary> OpenCups() {
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    CupsLibrary c{};
    const bool found =
        Find(library, "cupsServer", c.server) && Find(library, "ippPort", c.port) &&
        Find(library, "cupsEncryption", c.encryption) && Find(library, "httpConnect2", c.connect) &&
        Find(library, "httpClose", c.close) && Find(library, "httpSetTimeout", c.setTimeout) &&
        Find(library, "httpShutdown", c.shutdown) &&
        Find(library, "cupsGetNamedDest", c.getNamedDest) &&
        Find(library, "cupsFreeDests", c.freeDests) &&
        Find(library, "ippNewRequest", c.newRequest) &&
        Find(library, "ippAddString", c.addString) &&
        Find(library, "ippAddStrings", c.addStrings) &&
        Find(library, "ippGetString", c.getString) && Find(library, "cupsDoRequest", c.doRequest) &&
        Find(library, "ippFindAttribute", c.findAttribute) &&
        Find(library, "ippGetInteger", c.getInteger) && Find(library, "ippDelete", c.deleteIpp) &&
        Find(library, "cupsLastError", c.lastError) &&
        Find(library, "cupsLastErrorString", c.lastErrorString) &&
        Find(library, "cupsAddOption", c.addOption) &&
        Find(library, "cupsFreeOptions", c.freeOptions) && Find(library, "cupsUser", c.user) &&
        Find(library, "cupsEncodeOptions2", c.encodeOptions) &&
        Find(library, "cupsStartDocument", c.startDocument) &&
        Find(library, "cupsWriteRequestData", c.writeRequestData) &&
        Find(library, "cupsFinishDocument", c.finishDocument) &&
        Find(library, "cupsCancelJob2", c.cancelJob) && Find(library, "cupsGetJobs2", c.getJobs) &&
        Find(library, "cupsFreeJobs", c.freeJobs) &&
        Find(library, "httpAssembleURIf", c.assembleUri);
    if (!found) {
        dlclose(library);
        return std::nullopt;
    }
    Find(library, "_cupsConnect", c.defaultConnection);
    return c; // stays open for the rest of the run, as Qt's plugin keeps it
}

} // namespace

const CupsLibrary* Cups() {
    static const std::optional<CupsLibrary> cups = OpenCups();
    return cups ? &*cups : nullptr;
}
