// AI Document: the current document's ruler units, and the document.
#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

// Answers questions about the host's current document: its ruler units, and a handle to the
// document itself. Both calls check the result pointer first and then has_document, so a missing
// pointer is reported even when no document is open.
HostErr HOST_API GetDocumentRulerUnits(int16_t* units)
{
    return host_call("Document.GetDocumentRulerUnits", args(), [&] {
        if (!units) return kHostBadParameterErr;
        SimHost& host = SimHost::current();
        if (!host.has_document()) return kHostCantErr;
        *units = host.document().ruler_units();
        return kHostNoErr;
    });
}

HostErr HOST_API GetDocument(HostDocumentRef* document)
{
    return host_call("Document.GetDocument", args(), [&] {
        // The result is cleared only after this check, and before the document is looked for, so
        // kHostCantErr comes with a null handle.
        if (!document) return kHostBadParameterErr;
        *document = nullptr;
        SimHost& host = SimHost::current();
        if (!host.has_document()) return kHostCantErr;
        *document = reinterpret_cast<HostDocumentRef>(&host.document());
        return kHostNoErr;
    });
}

} // namespace

const HostDocumentSuite* document_suite()
{
    static const HostDocumentSuite suite = {GetDocumentRulerUnits, GetDocument};
    return &suite;
}

} // namespace simhost
