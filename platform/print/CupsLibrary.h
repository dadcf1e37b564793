#pragma once
// Internal: the calls of the print server's client library (libcups) that printing makes,
// found when first needed rather than linked: the library brings some twenty others (TLS,
// Kerberos, Avahi) that a run which never prints should not load. Qt's print support opens the
// same library from its plugin.

#include <cups/cups.h>

struct CupsLibrary {
    decltype(&cupsServer) server;
    decltype(&ippPort) port;
    decltype(&cupsEncryption) encryption;
    decltype(&httpConnect2) connect;
    decltype(&httpClose) close;
    decltype(&httpSetTimeout) setTimeout;
    decltype(&httpShutdown) shutdown;
    decltype(&cupsGetNamedDest) getNamedDest;
    decltype(&cupsFreeDests) freeDests;
    decltype(&ippNewRequest) newRequest;
    decltype(&ippAddString) addString;
    decltype(&ippAddStrings) addStrings;
    decltype(&ippGetString) getString;
    decltype(&cupsDoRequest) doRequest;
    decltype(&ippFindAttribute) findAttribute;
    decltype(&ippGetInteger) getInteger;
    decltype(&ippDelete) deleteIpp;
    decltype(&cupsLastError) lastError;
    decltype(&cupsLastErrorString) lastErrorString;
    decltype(&cupsAddOption) addOption;
    decltype(&cupsFreeOptions) freeOptions;
    decltype(&cupsUser) user;
    decltype(&cupsEncodeOptions2) encodeOptions;
    decltype(&cupsStartDocument) startDocument;
    decltype(&cupsWriteRequestData) writeRequestData;
    decltype(&cupsFinishDocument) finishDocument;
    decltype(&cupsCancelJob2) cancelJob;
    decltype(&cupsGetJobs2) getJobs;
    decltype(&cupsFreeJobs) freeJobs;
    decltype(&httpAssembleURIf) assembleUri;
    // The calling thread's default connection, which Qt's print support asks on: a private
    // symbol of libcups, so it may be missing (null).
    http_t* (*defaultConnection)();
};

// The library, opened on first use and kept for the run; null when it cannot be loaded.
const CupsLibrary* Cups();
