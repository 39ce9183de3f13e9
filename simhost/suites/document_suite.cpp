// AI Document: the current document's ruler units, and the document.
#include "simhost/host_call.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {

HostErr HOST_API GetDocumentRulerUnits(int16_t* units)
{
    if (HostErr e = enter("Document.GetDocumentRulerUnits")) return e;
    if (!units) return kHostBadParameterErr;
    return guarded([&] {
        SimHost& host = SimHost::current();
        if (!host.has_document()) return kHostCantErr;
        *units = host.document().ruler_units();
        return kHostNoErr;
    });
}

HostErr HOST_API GetDocument(HostDocumentRef* document)
{
    if (HostErr e = enter("Document.GetDocument")) return e;
    if (!document) return kHostBadParameterErr;
    *document = nullptr;
    return guarded([&] {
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
