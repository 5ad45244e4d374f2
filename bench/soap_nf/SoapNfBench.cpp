// A ListarNF reply page of 100 invoices of 10 items each, every element of
// the items' product data filled, read into the binding's records, against a
// bare pugixml load of the same bytes with a walk that copies every
// element's text into a QString. Prints both times and the ratio (goal: at
// most 3).
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>

#include "erp/soap/documents/SOAPNFConsultar.h"
#include "platform/soap/SoapWireForm.h"
#include "support/Measure.h"

using namespace zefra;
using namespace zefra::SOAPNFConsultar;

namespace {

constexpr int kInvoices = 100;
constexpr int kItems = 10;

// Gives every scalar element of the record a value of its kind, as a full
// reply would carry.
void fillScalars(TRemotable& record, int seed) {
    // Walks the class description instead of naming fields, so one function serves every record
    // type. The index of an element in the description is also the index its setter takes.
    const soap::SoapClassDesc& cls = record.soapClass();
    for (int i = 0; i < cls.size(); ++i) {
        const soap::SoapElementDesc& e = cls.element(i);
        switch (e.kind) {
            case soap::SoapKind::Text:
                record.setTextAt(i, QStringLiteral("%1 %2").arg(e.name).arg(seed));
                break;
            case soap::SoapKind::Int64:
                // Varies with record and element: seed 3 at index 5 gives 2485000 + 93 + 5 =
                // 2485098.
                record.setInt64At(i, 2485000 + seed * 31 + i);
                break;
            case soap::SoapKind::Decimal:
                // Seed 999 at index 7 gives 999.7; the modulo keeps both parts short for any
                // non-negative seed.
                record.setDecimalAt(i, std::make_unique<TXSDecimal>(
                                           QStringLiteral("%1.%2").arg(seed % 1000).arg(i % 100)));
                break;
            // Nested records are left unset here; makePage attaches the ones it wants.
            case soap::SoapKind::Object:
            case soap::SoapKind::List:
                break;
        }
    }
}

// T must be default-constructible and derive from TRemotable. The caller receives ownership and
// passes it on to the parent record's setter.
template <class T>
std::unique_ptr<T> filled(int seed) {
    auto r = std::make_unique<T>();
    fillScalars(*r, seed);
    return r;
}

QByteArray makePage() {
    nfListarResponse page;
    page.Setpagina(1);
    page.Settotal_de_paginas(3);
    page.Setregistros(kInvoices);
    // Agrees with the other header values: 250 records at 100 per page make three pages, of which
    // this is the first.
    page.Settotal_de_registros(250);
    for (int n = 0; n < kInvoices; ++n) {
        nfCadastro& nf = page.AddnfCadastro();
        nf.Setide(filled<ide>(n));
        nf.SetnfEmitInt(filled<nfEmitInt>(n));
        nf.SetnfDestInt(filled<nfDestInt>(n));
        for (int i = 0; i < kItems; ++i) {
            det& item = nf.Adddet();
            // Numbers products through the whole page, 0 to 999, so their texts differ between
            // invoices, while the two records below repeat for each invoice.
            item.Setprod(filled<prod>(n * kItems + i));
            item.SetnfProdInt(filled<nfProdInt>(i));
            item.SetitemPedido(filled<itemPedido>(i));
        }
        auto totals = std::make_unique<total>();
        totals->SetICMSTot(filled<ICMSTot>(n));
        nf.Settotal(std::move(totals));
        nf.Setinfo(filled<info>(n));
        nf.Setcompl_(filled<compl_>(n));
        for (int t = 0; t < 2; ++t) fillScalars(nf.Addtitulos(), n * 2 + t);
    }
    // The request writer makes the same encoded form as the ERP's replies.
    return soap::wire::writeRequest(soapModule(), *soapModule().operation("ListarNF"), &page, {});
}

// Returns the number of characters under the node, not counting the node's own text. Summing the
// sizes gives each converted QString a use, and main prints the total.
qsizetype walk(const pugi::xml_node& node) {
    qsizetype chars = 0;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        // Text nodes are children too in pugixml; they are read through their element, so they are
        // skipped here.
        if (c.type() != pugi::node_element) continue;
        const QString text = QString::fromUtf8(c.text().get());
        chars += text.size() + walk(c);
    }
    return chars;
}

// Returns CPU seconds. The elapsed time is computed while the document is still alive, so freeing
// it is not counted; intoRecords leaves out the release of its records in the same way.
double barePugixml(const QByteArray& body, qsizetype& chars) {
    const double start = test::cpuMs();
    pugi::xml_document doc;
    if (!doc.load_buffer(body.constData(), std::size_t(body.size()))) std::abort();
    chars = walk(doc.document_element());
    return (test::cpuMs() - start) / 1000;
}

double intoRecords(const QByteArray& body, int& items) {
    const double start = test::cpuMs();
    // The descriptor names the record type to build from the reply, and the cast below depends on
    // it: change both together.
    auto read = soap::wire::readResponse(200, body, nfListarResponse::descriptor());
    const auto& page = static_cast<const nfListarResponse&>(*read);
    items = 0;
    // Counts the items that arrived, which lets main confirm that the reply was really read.
    for (const nfCadastro& nf : page.nfCadastro()) items += nf.det().size();
    return (test::cpuMs() - start) / 1000;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QByteArray body = makePage();

    constexpr int kRuns = 7;
    // Starting values far above any real time, so the first run replaces them.
    double bare = 1e9, ours = 1e9;
    qsizetype chars = 0;
    int items = 0;
    // The two readers alternate, so a slow spell of the machine tends to touch both; each keeps
    // its own best run.
    for (int run = 0; run < kRuns; ++run) {
        bare = std::min(bare, barePugixml(body, chars));
        ours = std::min(ours, intoRecords(body, items));
    }
    // A page that lost items would make the reader look fast, so no figures are printed for it.
    if (items != kInvoices * kItems) std::abort();
    std::printf("soap_nf: %d invoices x %d items, %.1f MiB, %lld characters of text\n", kInvoices,
                kItems, body.size() / 1048576.0, static_cast<long long>(chars));
    std::printf("  pugixml load + text of every element:  %8.1f ms\n", bare * 1000);
    std::printf("  reply read into the binding's records: %8.1f ms\n", ours * 1000);
    std::printf("  ratio: %.2f (goal: at most 3)\n", ours / bare);
    // The goal is only printed: a ratio above 3 does not change the exit status.
    return 0;
}
