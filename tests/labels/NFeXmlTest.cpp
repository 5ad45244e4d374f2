/*
 * Checks how TXmlNotasFiscais turns NF-e documents into TXmlNFe records, using whole files as well
 * as short literals. LoadFromFile and LoadFromBytes append one entry per invoice found, holding
 * the parsed record and, in XMLNFe, the invoice's own XML; the protocol lies outside the invoice
 * element and is attached to the record afterwards. Unreadable dates come out invalid and
 * unreadable quantities zero, whereas a document that cannot be opened, parsed or recognised as an
 * invoice raises ENFeXML. The helpers carrega and deTexto load into a fresh list, and erroDe turns
 * the exception into text to compare.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "labels/UNFeXML.h"
#include "platform/regional/Regional.h"
#include "support/ScopedTimeZone.h"
#include "support/TestSupport.h"

using namespace zefra;

namespace {

// Returns a list of its own for each call; tests that look at appending, or at what is left after
// an error, call the loaders on a named list instead.
TXmlNotasFiscais carrega(const QString& arquivo) {
    TXmlNotasFiscais notas;
    notas.LoadFromFile(arquivo);
    return notas;
}

// The name "teste.xml" is not opened: it only serves the error messages, which quote it.
TXmlNotasFiscais deTexto(const char* xml) {
    TXmlNotasFiscais notas;
    notas.LoadFromBytes(QByteArray(xml), "teste.xml");
    return notas;
}

// Gives the message of an ENFeXML, or "(sem erro)" when nothing was thrown, so that a missing
// error shows up as a plain text mismatch. Exceptions of other types pass through and fail the
// test.
QString erroDe(const std::function<void()>& f) {
    try {
        f();
    } catch (const ENFeXML& e) {
        return e.texto();
    }
    return "(sem erro)";
}

}  // namespace

TEST(NFeXml, NotaComProtocoloDeUmArquivoReal) {
    ZEFRA_REQUIRE_SHARED_FIXTURES("nfe");
    const TXmlNotasFiscais notas =
        carrega(test::sharedFixture("nfe/nfe-400-proc-6items-destcpf.xml"));
    ASSERT_EQ(notas.size(), 1);
    const TXmlNFe& n = notas[0].NFe;
    EXPECT_EQ(n.infNFe.ID, "NFe35180834128745000152550010000474281920007498");
    EXPECT_EQ(n.infNFe.Versao, "4.00");
    EXPECT_EQ(n.Ide.cUF, 35);
    EXPECT_EQ(n.Ide.nNF, 47428);
    EXPECT_EQ(n.Ide.modelo, 55);
    EXPECT_EQ(n.Ide.natOp, "Venda");
    // Date and time are the digits written in the file, not converted to the zone of the machine
    // running the test.
    EXPECT_EQ(n.Ide.dEmi, CalendarDateTime(QDate(2018, 8, 7), QTime(9, 19, 15)));
    // The time of departure is filled from the combined date and time in this layout; the older
    // layout tested further down has an element of its own for it.
    EXPECT_EQ(n.Ide.hSaiEnt, QTime(9, 19, 15));
    EXPECT_EQ(n.Emit.CNPJCPF, "34128745000152");
    EXPECT_EQ(n.Emit.xFant, "Alimentos Saudaveis");
    EXPECT_EQ(n.Emit.EnderEmit.CEP, 13877123);
    EXPECT_EQ(n.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(n.Dest.CNPJCPF, "68161525650");  // a natural person: CPF
    EXPECT_EQ(n.Dest.EnderDest.CEP, 30411123);
    ASSERT_EQ(n.Det.size(), 6);
    EXPECT_EQ(n.Det[0].Prod.nItem, 1);
    EXPECT_EQ(n.Det[5].Prod.nItem, 6);
    EXPECT_EQ(n.Total.ICMSTot.vNF, Currency::fromRaw(3472800));
    ASSERT_EQ(n.Transp.Vol.size(), 1);
    EXPECT_DOUBLE_EQ(n.Transp.Vol[0].pesoB, 6.97);
    EXPECT_EQ(n.procNFe.chNFe, "35180834128745000152550010000474281920007498");
    EXPECT_EQ(n.procNFe.nProt, "135180527657478");
    EXPECT_EQ(n.procNFe.cStat, 100);
    EXPECT_TRUE(n.InfAdic.infCpl.contains("DIFAL")) << n.InfAdic.infCpl.toStdString();
    EXPECT_TRUE(notas[0].XMLNFe.startsWith("<NFe")) << notas[0].XMLNFe.left(40).toStdString();
    EXPECT_TRUE(notas[0].XMLNFe.endsWith("</NFe>"));
    // The kept XML stops at the invoice's closing tag, so the protocol that follows it in the file
    // must not appear.
    EXPECT_FALSE(notas[0].XMLNFe.contains("protNFe"));
}

TEST(NFeXml, OsOutrosArquivosReais) {
    ZEFRA_REQUIRE_SHARED_FIXTURES("nfe");
    TXmlNotasFiscais n21 = carrega(test::sharedFixture("nfe/nfe-400-proc-21items-2vol.xml"));
    ASSERT_EQ(n21.size(), 1);
    EXPECT_EQ(n21[0].NFe.Det.size(), 21);
    EXPECT_EQ(n21[0].NFe.Transp.Vol[0].qVol, 2);
    EXPECT_EQ(n21[0].NFe.procNFe.dhRecbto, CalendarDateTime(QDate(2018, 8, 8), QTime(10, 26, 58)));

    TXmlNotasFiscais med = carrega(test::sharedFixture("nfe/nfe-400-proc-3items-medical-utf8.xml"));
    ASSERT_EQ(med.size(), 1);
    EXPECT_EQ(med[0].NFe.Transp.Vol[0].esp, "CAIXA DE PAPELÃO");
    EXPECT_EQ(med[0].NFe.Total.ICMSTot.vNF, Currency(5780));

    // One NFe and one protocol whose key differs from the invoice's: taken all the same.
    TXmlNotasFiscais n41 = carrega(test::sharedFixture("nfe/nfe-400-proc-41items-infadprod.xml"));
    ASSERT_EQ(n41.size(), 1);
    const TXmlNFe& g = n41[0].NFe;
    EXPECT_EQ(g.Det.size(), 41);
    EXPECT_EQ(g.Det[0].infAdProd, "7896554412009");
    EXPECT_EQ(g.Ide.indPag, "1");
    EXPECT_EQ(g.Transp.Vol[0].qVol, 1015);
    EXPECT_EQ(g.Total.ICMSTot.vNF, Currency::fromRaw(2386430700));
    EXPECT_FALSE(g.infNFe.ID.contains(g.procNFe.chNFe));
    EXPECT_EQ(g.procNFe.chNFe, "12345561576807000161550010000699161000436194");

    TXmlNotasFiscais bare = carrega(test::sharedFixture("nfe/nfe-400-bare-1item-homolog.xml"));
    ASSERT_EQ(bare.size(), 1);
    EXPECT_EQ(bare[0].NFe.Ide.tpAmb, "2");
    EXPECT_EQ(TpAmbToStr(bare[0].NFe.Ide.tpAmb), "2");
    EXPECT_EQ(bare[0].NFe.Dest.xNome, "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    EXPECT_EQ(bare[0].NFe.Transp.modFrete, "9");
    EXPECT_TRUE(bare[0].NFe.Transp.Vol.isEmpty());
    EXPECT_TRUE(bare[0].NFe.InfAdic.infCpl.isEmpty());
    // A bare invoice has no protocol, which is no error: the protocol fields simply keep their
    // empty and zero values.
    EXPECT_TRUE(bare[0].NFe.procNFe.nProt.isEmpty());
    EXPECT_EQ(bare[0].NFe.procNFe.cStat, 0);

    // Several files append to one list.
    TXmlNotasFiscais todas;
    todas.LoadFromFile(test::sharedFixture("nfe/nfe-400-bare-1item-homolog.xml"));
    todas.LoadFromFile(test::sharedFixture("nfe/nfe-400-proc-21items-2vol.xml"));
    EXPECT_EQ(todas.size(), 2);
}

TEST(NFeXml, DuasNotasRecebemCadaUmaOSeuProtocolo) {
    // Whatever the user's locale, numbers in the file use ".".
    FormatSettings us = FormatSettings::brazilian();
    us.decimalSeparator = QLatin1Char('.');
    // Puts a regional setting with a decimal point in force while the file is read; the guard
    // restores the previous one at the end of the test.
    ScopedRegional r(us);
    const TXmlNotasFiscais notas =
        carrega(test::projectFixture("nfe/duas-nfe-protocolos-trocados.xml"));
    ASSERT_EQ(notas.size(), 2);
    const TXmlNFe& a = notas[0].NFe;
    const TXmlNFe& b = notas[1].NFe;
    EXPECT_EQ(a.Ide.nNF, 1234);
    // The protocols stand in the file in the opposite order to the invoices, so pairing them by
    // position would give this invoice the number ending in 2. The key decides.
    EXPECT_EQ(a.procNFe.nProt, "135000000000001");
    EXPECT_EQ(a.procNFe.dhRecbto, CalendarDateTime(QDate(2024, 3, 5), QTime(14, 31, 2)));
    EXPECT_EQ(b.Ide.nNF, 1235);  // prefixed element names
    EXPECT_EQ(b.procNFe.nProt, "135000000000002");
    EXPECT_EQ(b.infNFe.Versao, "3.10");

    EXPECT_EQ(a.Ide.cNF, 1234);
    EXPECT_EQ(a.Ide.dEmi, CalendarDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    EXPECT_EQ(a.Ide.dSaiEnt, CalendarDateTime(QDate(2024, 3, 6), QTime(8, 15, 30)));
    EXPECT_EQ(a.Ide.hSaiEnt, QTime(8, 15, 30));
    EXPECT_FALSE(a.Ide.dhCont.isValid());  // month 13
    EXPECT_EQ(a.Ide.indPag, "0");          // from the first detPag of the payment group
    EXPECT_EQ(a.Emit.xNome, "Farmácia Exemplo Ltda");
    EXPECT_EQ(a.Dest.CNPJCPF, "12345678909");
    EXPECT_EQ(a.Dest.EnderDest.CEP, 1001000);  // the leading zero is lost
    EXPECT_EQ(a.Total.ICMSTot.vNF, Currency::fromRaw(12345600));
    EXPECT_EQ(a.Total.ICMSTot.vICMS, Currency());
    ASSERT_EQ(a.Transp.Vol.size(), 2);
    EXPECT_EQ(a.Transp.Vol[0].esp, "CAIXA");
    EXPECT_EQ(a.Transp.Vol[1].qVol, 1);

    ASSERT_EQ(a.Det.size(), 2);
    const TXmlNFeProd& p = a.Det[0].Prod;
    EXPECT_EQ(p.nItem, 1);
    EXPECT_EQ(a.Det[1].Prod.nItem, 2);
    EXPECT_DOUBLE_EQ(p.qCom, 10);
    EXPECT_DOUBLE_EQ(p.vUnCom, 2.5);
    EXPECT_DOUBLE_EQ(a.Det[1].Prod.qCom, 0);  // not a number
    EXPECT_EQ(a.Det[0].infAdProd, "Lote misto");
    // An item can carry several batches, kept in file order.
    ASSERT_EQ(p.rastro.size(), 2);
    EXPECT_EQ(p.rastro[0].nLote, "L001");
    EXPECT_EQ(p.rastro[1].nLote, "L002");
    EXPECT_EQ(p.rastro[1].cAgreg, "AG9");
    EXPECT_DOUBLE_EQ(p.rastro[1].qLote, 6);
    EXPECT_EQ(p.rastro[0].dFab, QDate(2024, 1, 10));
    EXPECT_EQ(p.rastro[1].dVal, QDate(2026, 2, 10));
    ASSERT_EQ(p.med.size(), 1);
    EXPECT_EQ(p.med[0].cProdANVISA, "1234567890123");
    EXPECT_DOUBLE_EQ(p.med[0].vPMC, 3.99);
    // An absent or unreadable date stays invalid instead of turning into some default day.
    EXPECT_FALSE(p.med[0].dVal.isValid());

    // Older layouts: dEmi, dSaiEnt and hSaiEnt; ide's own indPag.
    EXPECT_EQ(b.Ide.dEmi, CalendarDateTime(QDate(2013, 7, 1), QTime(0, 0)));
    EXPECT_EQ(b.Ide.dSaiEnt, CalendarDateTime(QDate(2013, 7, 2), QTime(0, 0)));
    EXPECT_EQ(b.Ide.hSaiEnt, QTime(17, 45, 10));
    EXPECT_EQ(b.Ide.indPag, "2");
    // The same field takes a company number of 14 digits or, as here, a personal one of 11.
    EXPECT_EQ(b.Emit.CNPJCPF, "98765432100");
    ASSERT_EQ(b.Det.size(), 2);
    EXPECT_EQ(b.Det[0].Prod.nItem, 7);
    EXPECT_EQ(b.Det[1].Prod.nItem, 2);  // not a number: its position
}

TEST(NFeXml, ProtocolosSemChaveCorrespondente) {
    const char* duas = R"(<lote>
        <NFe><infNFe Id="NFe11111111111111111111111111111111111111111111"/></NFe>
        <NFe><infNFe Id="NFe22222222222222222222222222222222222222222222"/></NFe>
        <protNFe><infProt><chNFe>99999999999999999999999999999999999999999999</chNFe><nProt>9</nProt></infProt></protNFe>
        <protNFe><infProt><chNFe></chNFe><nProt>8</nProt></infProt></protNFe>
      </lote>)";
    // With more than one invoice or protocol only an equal key makes a pair. Neither the unknown
    // key nor the empty one matches, so both protocols are dropped and both invoices stay without
    // a number.
    const TXmlNotasFiscais n = deTexto(duas);
    ASSERT_EQ(n.size(), 2);
    EXPECT_TRUE(n[0].NFe.procNFe.nProt.isEmpty());
    EXPECT_TRUE(n[1].NFe.procNFe.nProt.isEmpty());

    // One of each, keys apart: the protocol still belongs to the invoice.
    const TXmlNotasFiscais um = deTexto(R"(<nfeProc>
        <NFe><infNFe Id="NFe11111111111111111111111111111111111111111111"/></NFe>
        <protNFe><infProt><chNFe>999</chNFe><nProt>9</nProt></infProt></protNFe></nfeProc>)");
    ASSERT_EQ(um.size(), 1);
    EXPECT_EQ(um[0].NFe.procNFe.nProt, "9");
    // A protocol without infProt leaves it empty.
    EXPECT_TRUE(deTexto("<r><NFe><infNFe/></NFe><protNFe/></r>")[0].NFe.procNFe.chNFe.isEmpty());
}

TEST(NFeXml, NFeDentroDeNFeNaoEColetadaDuasVezes) {
    const TXmlNotasFiscais n = deTexto(R"(<NFe><infNFe Id="NFe1"><ide><nNF>1</nNF></ide></infNFe>
        <x><NFe><infNFe Id="NFe2"/></NFe></x></NFe>)");
    // The search does not go on inside an invoice it has already taken: the inner NFe2 yields no
    // entry of its own, and the outer record keeps its own number.
    ASSERT_EQ(n.size(), 1);
    EXPECT_EQ(n[0].NFe.Ide.nNF, 1);
    // Only an element that holds only text gives its text.
    const TXmlNotasFiscais m = deTexto(R"(<NFe><infNFe><ide><natOp>Venda<b>x</b></natOp>
        <nNF> 42 </nNF><serie>1<!-- c --></serie><cUF><![CDATA[35]]></cUF></ide></infNFe></NFe>)");
    EXPECT_TRUE(m[0].NFe.Ide.natOp.isEmpty());
    // Blanks around the text are ignored, so " 42 " reads as 42. A comment beside the text does
    // not count as a child element, and CDATA is read like ordinary text.
    EXPECT_EQ(m[0].NFe.Ide.nNF, 42);
    EXPECT_EQ(m[0].NFe.Ide.serie, 1);
    EXPECT_EQ(m[0].NFe.Ide.cUF, 35);
}

TEST(NFeXml, DatasEHoras) {
    // The date comes from fixed positions, which is why "2024-3-5" is refused while "2024/03/05"
    // passes. A bad date makes the whole value invalid, but a bad time, such as hour 25 or an "X"
    // in place of the "T", costs only the time and leaves midnight. Zone offsets and fractions of
    // a second are ignored.
    struct Caso {
        const char* texto;
        QDateTime esperado;
    } casos[] = {
        {"2024-03-05T14:30:00-03:00", CalendarDateTime(QDate(2024, 3, 5), QTime(14, 30))},
        {"2024-03-05T14:30:00", CalendarDateTime(QDate(2024, 3, 5), QTime(14, 30))},  // no zone
        {"  2024-03-05 14:30:59.123", CalendarDateTime(QDate(2024, 3, 5), QTime(14, 30, 59))},
        {"2024-03-05", CalendarDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"2024/03/05", CalendarDateTime(QDate(2024, 3, 5), QTime(0, 0))},  // separators not tested
        {"2024-03-05T25:00:00", CalendarDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"2024-03-05X14:30:00", CalendarDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"2024-13-05", QDateTime()},
        {"2024-02-30", QDateTime()},
        {"20a4-03-05", QDateTime()},
        {"2024-3-5", QDateTime()},
        {"", QDateTime()},
        // The day daylight saving began in Brasília, whose midnight the local clock skipped.
        {"2018-11-04T00:30:00-02:00", CalendarDateTime(QDate(2018, 11, 4), QTime(0, 30))},
        {"2018-11-04", CalendarDateTime(QDate(2018, 11, 4))},
    };
    // Needed for the last two rows: they only test something where the local clock really skipped
    // midnight on that day. The guard keeps the change of zone inside this test.
    const test::ScopedTimeZone zone(test::kBrasilia);
    for (const Caso& c : casos) EXPECT_EQ(fXmlData(c.texto), c.esperado) << c.texto;
    EXPECT_EQ(fXmlHora("17:45:10"), QTime(17, 45, 10));
    EXPECT_EQ(fXmlHora(" 07:05:00 "), QTime(7, 5));
    // Hours need two digits, and 24 is already out of range.
    EXPECT_FALSE(fXmlHora("7:45").isValid());
    EXPECT_FALSE(fXmlHora("24:00:00").isValid());
}

TEST(NFeXml, ErrosComAMensagemCerta) {
    QTemporaryDir dir;
    // Only the path is made; no file is created there, so the loader must notice its absence
    // itself.
    const QString faltando = dir.filePath("nao-existe.xml");
    EXPECT_EQ(erroDe([&] { carrega(faltando); }), "Arquivo nao encontrado: " + faltando);

    // Well-formed XML without an invoice has its own message, distinct from the one for text that
    // is not XML at all. The lone protocol does not count as an invoice.
    EXPECT_EQ(erroDe([] { deTexto("<nfeProc><protNFe/></nfeProc>"); }),
              "O arquivo nao contem uma NF-e: teste.xml");
    // Only the start of the message is compared, leaving the wording after the file name free.
    EXPECT_TRUE(erroDe([] {
                    deTexto("isto não é XML");
                }).startsWith("O arquivo não é um XML válido: teste.xml"));
    EXPECT_TRUE(
        erroDe([] { deTexto("<NFe><infNFe>"); }).startsWith("O arquivo não é um XML válido"));
    // Empty input counts as invalid XML, not as a document without an invoice.
    EXPECT_TRUE(erroDe([] { deTexto(""); }).startsWith("O arquivo não é um XML válido"));

    // An NFe without infNFe fails; the notes read before it stay in the list.
    TXmlNotasFiscais notas;
    EXPECT_EQ(erroDe([&] {
                  // The list is captured by reference and outlives the exception, which is what
                  // allows the first invoice to be looked at afterwards.
                  notas.LoadFromBytes("<r><NFe><infNFe Id='NFe1'/></NFe><NFe><x/></NFe></r>",
                                      "a.xml");
              }),
              "Grupo infNFe nao encontrado");
    ASSERT_EQ(notas.size(), 1);
    EXPECT_EQ(notas[0].NFe.infNFe.ID, "NFe1");

    const QString pasta = dir.filePath("pasta.xml");
    // A folder with the file's name exists, so the "nao encontrado" check passes, but it cannot be
    // read as a file; that leads to the other message.
    ASSERT_TRUE(QDir().mkpath(pasta));
    EXPECT_EQ(erroDe([&] { carrega(pasta); }), "Não foi possível ler o arquivo: " + pasta);
}

TEST(NFeXml, ArquivoEnormeERecusadoSemLer) {
    QTemporaryDir dir;
    const QString nome = dir.filePath("enorme.xml");
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte above the limit is the smallest size that must be refused. The file holds only
    // zeros, so the message about size also shows that the check comes before parsing, which would
    // have complained of invalid XML.
    ASSERT_TRUE(f.resize(TXmlNotasFiscais::kTamanhoMaximo + 1));  // sparse: no real disk used
    f.close();
    EXPECT_TRUE(
        erroDe([&] { carrega(nome); }).startsWith("O arquivo é grande demais para ser uma NF-e"));
}

TEST(NFeXml, AninhamentoProfundoNaoEstouraAPilha) {
    QByteArray xml;
    // Deep enough to exhaust the stack if elements were visited, or freed, by one nested call per
    // level. The invoice sits at the very bottom, so finding it means going through all 200000
    // levels.
    const int n = 200000;
    for (int i = 0; i < n; ++i) xml += "<a>";
    xml += "<NFe><infNFe Id='NFe9'/></NFe>";
    for (int i = 0; i < n; ++i) xml += "</a>";
    TXmlNotasFiscais notas;
    try {
        notas.LoadFromBytes(xml, "fundo.xml");
        ASSERT_EQ(notas.size(), 1);
    } catch (const ENFeXML& e) {
        SUCCEED() << e.texto().toStdString();  // refused with a message is fine too
    }
}
