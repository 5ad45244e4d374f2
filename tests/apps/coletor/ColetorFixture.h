#pragma once

// A stock count against the loopback SOAP simulator, on a SQLite database
// in a fresh program folder, with recorded dialogs and a fake clock.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "apps/coletor/Coletor.h"
#include "core/UDM.h"
#include "core/UDMGlobals.h"
#include "erp/soap/SoapSimFixture.h"
#include "support/FakeClock.h"
#include "support/RecordingUserInterface.h"
#include "support/TestSupport.h"

namespace zefra::test {

inline const QString kProdutos = QStringLiteral("/api/v1/geral/produtos/");
inline const QString kPosicoes = QStringLiteral("/api/v1/estoque/consulta/");
inline const QString kLocais = QStringLiteral("/api/v1/estoque/local/");
constexpr qint64 kLocal = 4152890;

// One product record of the register, as ListarProdutos answers it.
inline QByteArray produto(qint64 id, const QString& codigo, const QString& ean,
                          const QString& descricao, const char* inativo = "N") {
    return "<produto_servico_cadastro><codigo_produto>" + QByteArray::number(id) +
           "</codigo_produto><codigo>" + codigo.toUtf8() + "</codigo><descricao>" +
           descricao.toHtmlEscaped().toUtf8() + "</descricao><ean>" + ean.toUtf8() +
           "</ean><valor_unitario>10.00</valor_unitario><inativo>" + inativo +
           "</inativo></produto_servico_cadastro>";
}

// One stock position; an empty balance leaves nSaldo out.
inline QByteArray posicao(qint64 id, const char* saldo, const char* cmc, qint64 local = kLocal) {
    QByteArray x = "<produtos><nCodProd>" + QByteArray::number(id) + "</nCodProd>";
    if (*saldo) x += QByteArray("<nSaldo>") + saldo + "</nSaldo>";
    x += QByteArray("<nCMC>") + cmc + "</nCMC><codigo_local_estoque>" + QByteArray::number(local) +
         "</codigo_local_estoque></produtos>";
    return x;
}

class ColetorTest : public SoapSimTest {
protected:
    void SetUp() override {
        dm.DataModuleCreate();  // the program folder's SQLite database; clears the account
        DM = &dm;
        SoapSimTest::SetUp();
        coletor = std::make_unique<coletor::TColetor>(dm);
        coletor->onProgresso = [this](const QString& t, int c, int n) {
            progress << t;
            if (onProgress) onProgress(t, c, n);
        };
        dialogs.clear();
    }
    void TearDown() override {
        coletor.reset();
        SoapSimTest::TearDown();
        DM = nullptr;
        pubPATH.clear();
    }

    // Four active products and an inactive one; positions at the count's
    // location for three of them (and one elsewhere).
    void cadastro() {
        products({produto(1001, "PAR-01", "7891000000011", "Parafuso 1/4"),
                  produto(1002, "POR-02", "7891000000028", "Porca; sextavada M8"),
                  produto(1003, "ARR-03", "", "Arruela Lisa"),
                  produto(1004, "BUC-04", "7891000000042", "Bucha 8mm"),
                  produto(1005, "VELHO", "", "Produto inativo", "S")});
        positions({posicao(1001, "4", "10.456"), posicao(1002, "2", "3.5"),
                   posicao(1003, "6", "1.2"), posicao(1003, "99", "1.2", kLocal + 1)});
    }
    // A count of them: by code, by EAN, equal to the balance, with a file
    // cost and no position, unknown, inactive.
    QString contagem() {
        return file({"PAR-01;7", "7891000000028;1.5", "ARR-03;6", "BUC-04;2;12.50", "NAOEXISTE;1",
                     "VELHO;1"});
    }
    coletor::PedidoLeitura comCusto(const QString& f, int acao = coletor::acIgualar) {
        coletor::PedidoLeitura p = pedido(f, acao);
        p.colCusto = QStringLiteral("3");
        return p;
    }

    void products(const QList<QByteArray>& records) {
        sim.setRecords(kProdutos, QStringLiteral("produtos.xml"),
                       "<registros>" + records.join() + "</registros>");
    }
    void positions(const QList<QByteArray>& records) {
        sim.setRecords(kPosicoes, QStringLiteral("posicoes.xml"),
                       "<registros>" + records.join() + "</registros>");
    }
    // A collector file of the program folder in Windows-1252, CR LF line ends.
    QString file(const QStringList& lines, const QString& name = QStringLiteral("coleta.txt")) {
        QByteArray bytes;
        for (const QString& l : lines) bytes += l.toLatin1() + "\r\n";
        writeFile(folder.file(name), bytes);
        return folder.file(name);
    }
    coletor::PedidoLeitura pedido(const QString& arquivo, int acao = coletor::acIgualar) {
        coletor::PedidoLeitura p;
        p.arquivo = arquivo;
        p.data = QStringLiteral("15/12/2026");
        p.acao = acao;
        p.itemLocal = coletor::fItemLocal({kLocal, QStringLiteral("Estoque Principal")});
        p.delimitador = QStringLiteral(";");
        p.colCodigo = QStringLiteral("1");
        p.colQuantidade = QStringLiteral("2");
        p.colCusto = QStringLiteral("0");
        return p;
    }
    // Reads a file and expects the reading to get through.
    void ler(const coletor::PedidoLeitura& p) {
        ASSERT_FALSE(coletor::fConferirLeitura(p))
            << coletor::fConferirLeitura(p)->mensagem.toStdString();
        ASSERT_TRUE(coletor->LendoDados(p)) << dialogs.lastMessage().toStdString();
    }
    // Posts without the question's answer being scripted (the recorder says Yes).
    QString postar(const coletor::PedidoLeitura& p) {
        dialogs.clear();
        coletor->bAtualizarOmie(p.data, p.acao, p.itemLocal);
        const QStringList m = dialogs.messages();
        EXPECT_FALSE(m.isEmpty());
        EXPECT_EQ(m.last(), QStringLiteral("Operação concluída"));
        for (const QString& text : m)
            if (text.startsWith(QStringLiteral("Arquivo gerado com sucesso \n\n")))
                return text.mid(29);
        return QString();
    }

    // The count list row of an ERP product code (the cursor moves there).
    TClientDataSet& item(const QString& codigo) {
        TClientDataSet& itens = *coletor->CDSItens();
        EXPECT_TRUE(itens.Locate(QStringLiteral("codigo"), FieldValue(codigo)))
            << codigo.toStdString();
        return itens;
    }
    static QString s(TClientDataSet& ds, const char* field) {
        return ds.FieldByName(QString::fromLatin1(field)).AsString();
    }
    static QString n(TClientDataSet& ds, const char* field) {
        const TField& f = ds.FieldByName(QString::fromLatin1(field));
        return f.IsNull() ? QStringLiteral("null") : f.AsCurrency().toPlainString();
    }
    std::vector<erpsim::SoapCall> ajustes() {
        return sim.callsOf(QStringLiteral("IncluirAjusteEstoque"));
    }

    TestProgramFolder folder;
    ScopedRecordingUi dialogs;
    FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(14, 5, 9))};
    ScopedClock scopedClock{clock};
    TDM dm;
    std::unique_ptr<coletor::TColetor> coletor;
    QStringList progress;
    std::function<void(const QString&, int, int)> onProgress;
};

}  // namespace zefra::test
