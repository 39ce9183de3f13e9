// Not built yet: every operation is offered and answers kHostNotImplementedErr
// (or an empty value), so that acquiring the suite succeeds.
#include "simhost/suites/not_implemented.h"
#include "simhost/suites/suite_tables.h"

namespace simhost {

namespace {
constexpr char kGetDocumentRulerUnits[] = "Document.GetDocumentRulerUnits";
constexpr char kGetDocument[] = "Document.GetDocument";
} // namespace

const HostDocumentSuite* document_suite()
{
    static const HostDocumentSuite suite = {
        NotImplemented<decltype(HostDocumentSuite::GetDocumentRulerUnits)>::call<kGetDocumentRulerUnits, true>,
        NotImplemented<decltype(HostDocumentSuite::GetDocument)>::call<kGetDocument, true>,
    };
    return &suite;
}

} // namespace simhost
