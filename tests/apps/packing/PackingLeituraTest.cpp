// The reads of the packing check: matching, booking, volumes and the state of
// each line and of the whole check.
#include "PackingTestEnv.h"

using namespace zefra;
using namespace zefra::erpsim;
using zefra::test::PackingTeste;

namespace {

// Feeds reads into the packing logic without a window and follows them into the item lines, the
// volume list and the state of the whole check. SetUp() loads order 3001, ler() makes a read, and
// lidos() and volumes() turn the two datasets into text that can be compared. A read is either
// booked in both datasets or refused whole, with a reason in labErroItem and a beep. When the
// lines have all their expected reads, the check shows OK and can be concluded, until the order
// field is left with a different number.
const QString kCabo = QStringLiteral("7891234500001");  // PRD00001 on two lines: 2 and 1 reads
const QString kLuminaria = QStringLiteral("PRD00005");  // 6 reads

class PackingLeitura : public PackingTeste {
protected:
    void SetUp() override {
        configPadrao();
        abrir();
        pesquisar(QStringLiteral("3001"));
        // The tests rely on the lines of this order, so a failed search stops here instead of
        // showing up as wrong reads later.
        ASSERT_EQ(logic.CDSItem.RecordCount(), 7);
        // Requests and focus moves made while opening and searching are dropped, so that a test
        // counts its own.
        env.sim.clearRequests();
        focos.clear();
    }
    // Reads and state of every line of a code or EAN, in the list's order.
    QStringList lidos(const QString& codigo) {
        QStringList out;
        TClientDataSet& i = logic.CDSItem;
        for (i.First(); !i.Eof(); i.Next())
            if (fCDSValor(&i, "codigo") == codigo || fCDSValor(&i, "ean") == codigo)
                out << fCDSValor(&i, "quantidade_lido") + QLatin1Char('/') +
                           fCDSValor(&i, "qtd_esperada") + QLatin1Char(' ') +
                           fCDSValor(&i, "status");
        // The loop moved the logic's own cursor to the end, so it is put back on the first record.
        i.First();
        // Sorting makes the result independent of the order of the lines: the two lines of kCabo
        // give "1/1 OK" before "2/2 OK" wherever they stand.
        out.sort();
        return out;
    }
    // The volume list as "volume x quantity code", in its order.
    QStringList volumes() {
        QStringList out;
        TClientDataSet& v = logic.CDSVolumes;
        for (v.First(); !v.Eof(); v.Next())
            out << fCDSValor(&v, "volume") + QStringLiteral(" x ") + fCDSValor(&v, "quantidade") +
                       QLatin1Char(' ') + fCDSValor(&v, "codigo");
        // Tests read fields straight from CDSVolumes after this call, so the cursor has to stand
        // on a record again.
        v.First();
        return out;
    }
    // Every read still needed, each line completed by its code.
    void lerTudo() {
        // The five reads go to volumes 1, 1, 1, 2 and 3, which makes five rows and three packages.
        // PRD00003 is left out because it expects no read.
        ler(kCabo, QStringLiteral("3"));
        ler(QStringLiteral("7891234500002"), QStringLiteral("3"));
        ler(QStringLiteral("PRD00004"), QStringLiteral("2"));
        ler(kLuminaria, QStringLiteral("6"), QStringLiteral("2"));
        ler(QStringLiteral("PRD00006"), QStringLiteral("4"), QStringLiteral("3"));
    }
};

}  // namespace

TEST_F(PackingLeitura, ARepeatedProductFillsBothLinesAndNeverMore) {
    // One read of 3 is spread over the lines that expect 2 and 1, yet it makes a single row in the
    // volume list.
    ler(kCabo, QStringLiteral("3"));
    EXPECT_EQ(lidos(kCabo), (QStringList{QStringLiteral("1/1 OK"), QStringLiteral("2/2 OK")}));
    EXPECT_TRUE(logic.tela.labErroItem.isEmpty());
    EXPECT_EQ(volumes(), QStringList{QStringLiteral("1 x 3 ") + kCabo});
    EXPECT_EQ(fCDSValor(&logic.CDSVolumes, "codigo_produto"), QStringLiteral("2485870"));
    EXPECT_EQ(fCDSValor(&logic.CDSVolumes, "descricao"), QStringLiteral("Cabo Azul Flexível 2 m"));
    EXPECT_EQ(beeps, 0);

    // A read is never split: one more is refused whole, and nothing moves.
    ler(kCabo);
    EXPECT_EQ(logic.tela.labErroItem,
              QStringLiteral("Quantidade informada é superior ao permitido"));
    EXPECT_EQ(lidos(kCabo), (QStringList{QStringLiteral("1/1 OK"), QStringLiteral("2/2 OK")}));
    EXPECT_EQ(volumes(), QStringList{QStringLiteral("1 x 3 ") + kCabo});
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(mensagens().isEmpty());  // no message box while scanning
    // After a refusal the code field has the focus with its text selected, so the next scan
    // replaces the refused code.
    EXPECT_EQ(logic.tela.foco, TCampoPacking::eCODPRO);
    EXPECT_TRUE(logic.tela.focoSelecionado);
}

TEST_F(PackingLeitura, ReadsPartOfALineThenTheRest) {
    ler(kLuminaria);
    EXPECT_EQ(lidos(kLuminaria), QStringList{QStringLiteral("1/6 Quantidade divergente")});
    // The overall text appears with the first accepted read; before that it is empty, even though
    // the lines are still incomplete.
    EXPECT_EQ(logic.tela.labErroGeral, QStringLiteral("Existem itens pendentes de conferência"));
    EXPECT_FALSE(logic.tela.labErroGeralVerde);
    ler(kLuminaria, QStringLiteral("4"));
    ler(kLuminaria, QStringLiteral("2"));  // 1 + 4 + 2 > 6: refused whole
    EXPECT_EQ(lidos(kLuminaria), QStringList{QStringLiteral("5/6 Quantidade divergente")});
    ler(kLuminaria);
    EXPECT_EQ(lidos(kLuminaria), QStringList{QStringLiteral("6/6 OK")});
}

// A row is identified by volume and product together. The second read into volume 2 raises its row
// to 2 instead of adding another.
TEST_F(PackingLeitura, VolumesKeepOneRowPerVolumeAndProduct) {
    ler(kLuminaria, QStringLiteral("1"), QStringLiteral("1"));
    ler(kLuminaria, QStringLiteral("1"), QStringLiteral("2"));
    ler(kLuminaria, QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(volumes(),
              (QStringList{QStringLiteral("1 x 1 PRD00005"), QStringLiteral("2 x 2 PRD00005")}));
    // An empty or unreadable volume field books into volume 1.
    ler(kLuminaria, QStringLiteral("1"), QString());
    // With the two fallback reads, volume 1 goes from 1 to 3 while volume 2 stays at 2.
    ler(kLuminaria, QStringLiteral("1"), QStringLiteral("x"));
    EXPECT_EQ(volumes(),
              (QStringList{QStringLiteral("1 x 3 PRD00005"), QStringLiteral("2 x 2 PRD00005")}));
    // Another product in volume 1 is a row of its own; the label form counts
    // the packages, not the rows.
    ler(QStringLiteral("7891234500002"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(logic.CDSVolumes.RecordCount(), 3);
    // The rows lie in volumes 1, 1 and 2, so three rows make two packages.
    EXPECT_EQ(logic.fQtdVolumesEtiqueta(), std::optional<int>(2));
}

// Distinct volumes are counted, not the highest number: volumes 4 and 7 give 2, not 7.
TEST_F(PackingLeitura, VolumeCountForTheLabelForm) {
    EXPECT_EQ(logic.fQtdVolumesEtiqueta(), std::nullopt);  // open and empty: the form keeps its own
    ler(kCabo, QStringLiteral("1"), QStringLiteral("4"));
    EXPECT_EQ(logic.fQtdVolumesEtiqueta(), std::optional<int>(1));
    ler(kCabo, QStringLiteral("1"), QStringLiteral("7"));
    EXPECT_EQ(logic.fQtdVolumesEtiqueta(), std::optional<int>(2));
    logic.CDSVolumes.Close();
    // A closed list gives 1, whereas an open list without rows gives no value at all.
    EXPECT_EQ(logic.fQtdVolumesEtiqueta(), std::optional<int>(1));
}

TEST_F(PackingLeitura, RefusedReadsSayWhyInTheReadLabel) {
    struct Caso {
        QString codigo, quantidade, mensagem;
    };
    // "prd00004" shows that upper and lower case matter in a code. PRD00004 expects 2, so 3 is too
    // many even with nothing read so far.
    const Caso casos[] = {
        {QStringLiteral("999"), QStringLiteral("1"), QStringLiteral("Item não encontrado")},
        {QStringLiteral("prd00004"), QStringLiteral("1"), QStringLiteral("Item não encontrado")},
        {QStringLiteral("PRD00004"), QStringLiteral("0"), QStringLiteral("Quantidade inválida")},
        {QStringLiteral("PRD00004"), QStringLiteral("-2"), QStringLiteral("Quantidade inválida")},
        {QStringLiteral("PRD00004"), QStringLiteral("3"),
         QStringLiteral("Quantidade informada é superior ao permitido")},
        // A line that expects no read takes none.
        {QStringLiteral("PRD00003"), QStringLiteral("1"),
         QStringLiteral("Quantidade informada é superior ao permitido")},
    };
    int esperados = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString() + " " + c.quantidade.toStdString());
        ler(c.codigo, c.quantidade);
        EXPECT_EQ(logic.tela.labErroItem, c.mensagem);
        // The counter runs on over all the cases, so each refusal must add exactly one beep.
        EXPECT_EQ(beeps, ++esperados);
        EXPECT_EQ(logic.CDSVolumes.RecordCount(), 0);
        EXPECT_EQ(logic.tela.foco, TCampoPacking::eCODPRO);
    }
    EXPECT_TRUE(mensagens().isEmpty());
    EXPECT_TRUE(logic.tela.labErroGeral.isEmpty());  // no read accepted yet
    // A quantity that is no number counts as one; the next read clears the label.
    ler(QStringLiteral("PRD00004"), QStringLiteral("um"));
    // "um" is booked as 1 of the 2 expected reads, unlike "0" and "-2", which are numbers and are
    // refused.
    EXPECT_TRUE(logic.tela.labErroItem.isEmpty());
    EXPECT_EQ(lidos(QStringLiteral("PRD00004")),
              QStringList{QStringLiteral("1/2 Quantidade divergente")});
}

// The second read leaves a "[C1" at the front and a "<GS>" in the middle to be removed, which
// gives PRD00002.
TEST_F(PackingLeitura, ScannerMarksAreRemovedBeforeMatching) {
    ler(QStringLiteral("]C17891234500002"));
    EXPECT_EQ(logic.tela.eCODPRO, QStringLiteral("7891234500002"));
    EXPECT_EQ(lidos(QStringLiteral("PRD00002")),
              QStringList{QStringLiteral("1/3 Quantidade divergente")});
    ler(QStringLiteral("[C1PRD<GS>00002"));
    // The first read used the EAN and the second the product code, but both are the same product.
    // They share one row, which keeps the code of the first read.
    EXPECT_EQ(volumes(), (QStringList{QStringLiteral("1 x 2 7891234500002")}));
}

TEST_F(PackingLeitura, ACompleteCheckEnablesTheConclusion) {
    EXPECT_TRUE(logic.tela.labErroGeral.isEmpty());
    // The conclusion starts out disabled, so finding it enabled below is a result of the reads.
    EXPECT_FALSE(logic.tela.bConcluirHabilitado);
    lerTudo();
    EXPECT_EQ(logic.tela.labErroItem, QString());
    EXPECT_EQ(logic.tela.labErroGeral, QStringLiteral("Conferência OK"));
    EXPECT_TRUE(logic.tela.labErroGeralVerde);
    EXPECT_TRUE(logic.tela.bConcluirHabilitado);
    EXPECT_EQ(logic.fQtdVolumesEtiqueta(), std::optional<int>(3));
}

TEST_F(PackingLeitura, NoItemsToCheck) {
    logic.tela.eNumPedido = QStringLiteral("3001");
    // Leaving the field empties the item list even though the number is the one already loaded.
    logic.eNumPedidoExit();  // leaving the order field empties the list
    focos.clear();
    ler(kCabo);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não há itens para conferir")});
    EXPECT_TRUE(logic.tela.eCODPRO.isEmpty());
    // The whole sequence is compared: the focus goes to the order field first and ends on the code
    // field.
    EXPECT_EQ(focos,
              (std::vector<TCampoPacking>{TCampoPacking::eNumPedido, TCampoPacking::eCODPRO}));
    EXPECT_TRUE(logic.tela.pCONFERENCIAHabilitado);
}

TEST_F(PackingLeitura, LeavingTheOrderFieldWithAnotherNumberUndoesTheCheckedState) {
    lerTudo();
    ASSERT_EQ(logic.tela.labErroGeral, QStringLiteral("Conferência OK"));
    // The numbers are compared by value, so "03001" is still order 3001. The item list is emptied,
    // but the OK and the five volume rows remain.
    logic.tela.eNumPedido = QStringLiteral("03001");  // the same order
    logic.eNumPedidoExit();
    EXPECT_EQ(logic.CDSItem.RecordCount(), 0);
    EXPECT_EQ(logic.tela.labErroGeral, QStringLiteral("Conferência OK"));
    EXPECT_EQ(logic.CDSVolumes.RecordCount(), 5);

    logic.tela.eNumPedido = QStringLiteral("1287");
    logic.eNumPedidoExit();
    EXPECT_TRUE(logic.tela.labErroGeral.isEmpty());
    logic.tela.ckEtiqueta = true;
    // The labels are switched on before the click, so the zero label forms counted below come from
    // the refused conclusion.
    logic.bConcluirClick();
    EXPECT_EQ(mensagens(),
              QStringList{QStringLiteral("Confira todos os itens antes de prosseguir")});
    EXPECT_EQ(env.sim.requestCount(), 0);
    EXPECT_EQ(etiquetas, 0);
}

// "ABC" is the code of the first line and the EAN of the second. All lines have product id 0, so
// the id cannot tell them apart.
TEST_F(PackingLeitura, ACodeThatIsOneLinesCodeAndAnothersEanMatchesBoth) {
    env.sim.useFixturesWithScript();
    env.sim.enqueue(
        jsonReply(QByteArray(
            R"({"pedido_venda_produto":{"cabecalho":{"codigo_pedido":9},"det":[)"
            R"({"produto":{"codigo":"ABC","codigo_produto":0,"descricao":"Um","ean":"111","quantidade":1}},)"
            R"({"produto":{"codigo":"XYZ","codigo_produto":0,"descricao":"Dois","ean":"ABC","quantidade":1}},)"
            R"({"produto":{"codigo":"Z0","codigo_produto":0,"descricao":"Zero","ean":"000","quantidade":0}}]}})")),
        QStringLiteral("ConsultarPedido"));
    pesquisar(QStringLiteral("9"));
    ASSERT_EQ(logic.CDSItem.RecordCount(), 3);
    // The quantity 2 is shared out as 1 for each matching line; a match on the first line alone
    // would refuse it as too many.
    ler(QStringLiteral("ABC"), QStringLiteral("2"));
    EXPECT_EQ(lidos(QStringLiteral("ABC")),
              (QStringList{QStringLiteral("1/1 OK"), QStringLiteral("1/1 OK")}));
    // The line Z0 expects 0 and has 0, so it does not hold back the complete state.
    EXPECT_EQ(logic.tela.labErroGeral, QStringLiteral("Conferência OK"));

    // Lines that all expect nothing show OK but can never be concluded.
    env.sim.enqueue(
        jsonReply(QByteArray(
            R"({"pedido_venda_produto":{"cabecalho":{"codigo_pedido":10},"det":[)"
            R"({"produto":{"codigo":"Z0","codigo_produto":0,"descricao":"Zero","ean":"000","quantidade":0}}]}})")),
        QStringLiteral("ConsultarPedido"));
    pesquisar(QStringLiteral("10"));
    EXPECT_EQ(lidos(QStringLiteral("Z0")), QStringList{QStringLiteral("0/0 OK")});
    ler(QStringLiteral("Z0"));
    EXPECT_EQ(logic.tela.labErroItem,
              QStringLiteral("Quantidade informada é superior ao permitido"));
    // The OK of order 9 must be gone after the new search. With no read accepted, no overall state
    // is shown, and the conclusion stays disabled although the line itself says OK.
    EXPECT_TRUE(logic.tela.labErroGeral.isEmpty());
    EXPECT_FALSE(logic.tela.bConcluirHabilitado);
}
