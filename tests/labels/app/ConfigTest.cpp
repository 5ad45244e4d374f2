// Start-up of the label window, its settings tab and "_PARAMETROS.ini", the
// company-data lookup, the help tab and the navigation between tabs.
#include <QFileInfo>

#include "core/UFuncoesIni.h"
#include "labels/EtqBanco.h"
#include "labels/LayoutEtq.h"
#include "labels/app/EtiquetaTeste.h"
#include "platform/ini/IniFile.h"

using namespace zefra;
using namespace zefra::test;
using erpsim::faultReply;
using namespace zefra::unit_literals;

namespace {

// Works on the settings file of the label window, through the window's own save button or by
// writing single keys before it opens. A test calls abre itself, often more than once, because
// what is read at opening is the thing under test.
class Config : public EtiquetaTeste {
protected:
    QString ini() const { return TEtiqNovoLogica::pIniEtiqueta(); }
    // Reads from the section of the test account unless told otherwise; each account has a section
    // of its own in the same file.
    QString ler(const char* chave, const QString& secao = ConsultasTeste::kKey) const {
        return fLerINI(ini(), secao, QString::fromLatin1(chave));
    }
    // Plants a single setting, valid or not, before the window opens and reads it.
    void grava(const char* chave, const char* valor) {
        TEtiqNovoLogica::pGravaConfig(QString::fromLatin1(chave), QString::fromUtf8(valor));
    }
    // Takes the visibility of all nine tabs at once, so that a tab shown by mistake fails the
    // comparison too.
    std::vector<bool> abas() const {
        std::vector<bool> out;
        for (int i = 0; i < 9; ++i) out.push_back(c.abaVisivel("PC", i));
        return out;
    }
};

}  // namespace

TEST_F(Config, FirstOpeningOfAnAccountWithoutSettings) {
    abre();
    EXPECT_EQ(txt("labAPP"), "Loja Centro");
    // Ticked by default only while no company data is saved; the next test shows the saved choice
    // winning once there is some.
    EXPECT_TRUE(c.marcado("ckCFGcriaEAN"));
    EXPECT_EQ(txt("eMOEDA"), "R$");
    EXPECT_EQ(txt("ePREFIXOped"), "PV ");
    EXPECT_EQ(c.indice("cbPesquisar"), 3);
    EXPECT_EQ(txt("cbPesquisar"), "Produto - Código");
    EXPECT_EQ(txt("labCampoPSQ"), "Código Produto");
    EXPECT_TRUE(c.marcado("ckLimpar"));
    EXPECT_FALSE(c.marcado("ckCFGGeraPDF"));
    EXPECT_EQ(c.itens("cbTabela"), QStringList{"nenhuma"});
    EXPECT_TRUE(c.habilitado("cbTabela"));
    EXPECT_FALSE(c.habilitado("ckUsaVlrTabela"));
    EXPECT_EQ(c.itens("cbLocalEstoque"), QStringList{"Não consultar"});
    EXPECT_EQ(c.itens("cbfamilia"), QStringList{"-"});
    EXPECT_EQ(c.indice("cbParcela"), 0);
    EXPECT_EQ(txt("ePARCELAS"), "");  // the saved count replaces the "1", even when empty
    EXPECT_EQ(c.indice("cbStatusProduto"), 0);
    EXPECT_EQ(abas(),
              (std::vector<bool>{true, false, false, false, false, false, true, false, false}));
    EXPECT_EQ(c.paginaAtiva("PC"), 0);
    EXPECT_EQ(c.foco, "ePesquisa");
    EXPECT_TRUE(c.dica("ckMascTab").startsWith("Exemplo: \r"));
    // The page limit starts at its largest value.
    EXPECT_EQ(l->iPMax(), 99999);
    // Nothing is written by merely opening.
    EXPECT_FALSE(QFileInfo::exists(ini()));
    EXPECT_TRUE(mensagens().isEmpty());
    // Opening must work without a call to the service: price tables, locations and families are
    // fetched only on demand, which is why their combos hold just the first entry.
    EXPECT_EQ(erp.env.sim.requestCount(), 0);
}

TEST_F(Config, SavedSettingsComeBackAtTheNextOpeningForThatAccountOnly) {
    abre();
    l->labConfigClick();
    // While settings are being edited the search tab is hidden, the menu and layout panels are
    // locked and the layout panel shrinks to a height of 1. Saving has to undo each of these.
    EXPECT_EQ(c.paginaAtiva("PC"), 1);
    EXPECT_FALSE(c.abaVisivel("PC", 0));
    EXPECT_FALSE(c.habilitado("pMenu"));
    EXPECT_FALSE(c.habilitado("pLayout"));
    EXPECT_EQ(c.altura("pLayout"), 1);

    // The values differ from the defaults seen at a first opening, so that a setting which was not
    // saved shows up later as the default.
    c.setMarcado("ckGeraLote", true);
    c.setMarcado("ckCFGcriaEAN", false);
    c.setMarcado("CkCaractOrdem", true);
    c.setTexto("eEMPcnpj", "12.345.678/0001-95");
    c.setTexto("eMOEDA", "US$");
    c.setTexto("eCARACT2", "Material");
    c.setTexto("ePARCELAS", "3");
    c.setIndice("cbParcela", 2);
    l->labConfigGRAVAClick();
    EXPECT_EQ(mensagens(), QStringList{"Configurações salvas"});
    EXPECT_TRUE(c.habilitado("pMenu"));
    EXPECT_EQ(c.altura("pLayout"), 162);
    EXPECT_TRUE(c.abaVisivel("PC", 0));
    EXPECT_FALSE(c.abaVisivel("PC", 1));
    EXPECT_EQ(c.foco, "ePesquisa");  // the kind's change moves it on

    const IniFile arquivo(ini());
    const QStringList chaves = arquivo.keys(ConsultasTeste::kKey);
    EXPECT_EQ(chaves.size(), 34);
    EXPECT_EQ(chaves.first(), "APP");
    EXPECT_EQ(chaves.indexOf("PARCELAMENTO_OPCAO"), chaves.indexOf("TEXTO_FIXO") + 1);
    EXPECT_EQ(chaves.last(), "PRO_CARACT3");
    EXPECT_FALSE(chaves.contains("GERA_PDF"));  // saved by printing
    // The account name is stored in capitals although the window shows "Loja Centro", and check
    // boxes are stored as SIM or NAO.
    EXPECT_EQ(ler("APP"), "LOJA CENTRO");
    EXPECT_EQ(ler("GERA_LOTE"), "SIM");
    EXPECT_EQ(ler("CRIA_EAN_QUANDO_VAZIO"), "NAO");
    EXPECT_EQ(ler("PARCELAMENTO_OPCAO"), "2");
    // Reading the key gives the prefix without its final blank. Opening the window adds the blank
    // again, so repeated saving and opening keeps "PV " with exactly one.
    EXPECT_EQ(arquivo.readString(ConsultasTeste::kKey, "SIMBOLO_PEDVENDA"), "PV");

    // The next opening, for the same account and for another.
    c.setMarcado("ckGeraLote", false);
    abre();
    EXPECT_TRUE(c.marcado("ckGeraLote"));
    EXPECT_FALSE(c.marcado("ckCFGcriaEAN"));  // company data saved: no first-run choices
    EXPECT_TRUE(c.marcado("CkCaractOrdem"));
    EXPECT_EQ(txt("eMOEDA"), "US$");
    EXPECT_EQ(txt("ePREFIXOped"), "PV ");  // the blank does not pile up
    EXPECT_EQ(txt("eCARACT2"), "Material");
    EXPECT_EQ(txt("ePARCELAS"), "3");
    EXPECT_EQ(c.indice("cbParcela"), 2);

    // The key selects the section to read. This account has none, so it gets the defaults instead
    // of the other account's settings.
    pubAPP_KEY = QStringLiteral("OUTRA-CONTA");
    abre();
    EXPECT_FALSE(c.marcado("ckGeraLote"));
    EXPECT_EQ(txt("eMOEDA"), "R$");
    // Opening for the second account must not have created a section for it.
    EXPECT_EQ(IniFile(ini()).sections().size(), 1);
}

TEST_F(Config, IntegerSettingsThatAreNoIndexGiveTheirDefaults) {
    // Three kinds of stored text: "abc" is not a number, "9" is no entry of the instalment combo,
    // and "4" is usable. The first two fall back to 3 and 0, each combo to its own default, and do
    // not stop the window from opening.
    grava("PSQ_PADRAO", "abc");
    grava("PARCELAMENTO_OPCAO", "9");
    grava("VOLUMES", "4");
    abre();
    EXPECT_EQ(c.indice("cbPesquisar"), 3);
    EXPECT_EQ(c.indice("cbParcela"), 0);
    EXPECT_EQ(c.indice("cbVolumes"), 4);

    grava("PSQ_PADRAO", "8");
    abre();
    EXPECT_EQ(txt("cbPesquisar"), "Importar XML NF-e");
    // The caption beside the search box follows the restored kind of search, without the user
    // touching the combo.
    EXPECT_EQ(txt("labCampoPSQ"), "Arquivo XML");
}

TEST_F(Config, TheLogoIsCheckedBeforeAnythingIsSaved) {
    abre();
    struct Caso {
        const char* logo;
        QString mensagem;
    };
    // The checks run in this order: blanks in the name, then the extension, then the file itself.
    // None of the files exists yet, so the first two cases also show that the earlier check wins.
    // The extension is compared with its case, which is why "LOGO.JPG" is refused.
    const Caso casos[] = {
        {"meu logo.jpg",
         "Nome do arquivo logotipo NAO pode conter espaço\rPermitido somente LETRAS e "
         "NUMEROS\rExemplo: LOGO.jpg"},
        {"LOGO.JPG", "Somente arquivo com extensao JPG é permitido.  Ex: logotipo.jpg"},
        {"logo.jpg",
         "Arquivo do logotipo não encontrado na pasta " + pubPATH + "\r" + pubPATH + "logo.jpg"},
    };
    for (const Caso& k : casos) {
        // Messages are collected until cleared; without this the second case would also see the
        // first one's.
        erp.env.dialogs.clear();
        c.setTexto("eEMPLogotipo", k.logo);
        l->labConfigGRAVAClick();
        EXPECT_EQ(mensagens(), QStringList{k.mensagem}) << k.logo;
        // A refused logo holds back the other settings too: the file is not even created.
        EXPECT_FALSE(QFileInfo::exists(ini())) << k.logo;
    }
    // The content is no picture. Saving asks only that the file exist in the program's folder, and
    // does not open it as an image.
    writeFile(pubPATH + "logo.jpg", "jpeg");
    erp.env.dialogs.clear();
    l->labConfigGRAVAClick();
    EXPECT_EQ(mensagens(), QStringList{"Configurações salvas"});
    EXPECT_EQ(ler("EMP_LOGOTIPO"), "logo.jpg");
}

TEST_F(Config, CompanyDataFromTheErpOrItsFault) {
    abre();
    l->labDadosEmpresaClick();
    EXPECT_EQ(chamadas(), QStringList{"ListarEmpresas"});
    EXPECT_EQ(txt("eEMPcnpj"), "12.345.678/0001-95");
    EXPECT_EQ(txt("eEMPRazao"), "Eletro Balcão Comércio de Materiais Ltda");
    EXPECT_EQ(txt("eEMPEndereco"), "Rua das Palmeiras 120 Galpão 3");
    EXPECT_EQ(txt("eEMPtelefone"), "19 3232-1000");
    EXPECT_EQ(txt("eEMPinscr"), "244.123.456.110");
    EXPECT_EQ(amb.mensagens.first(), l->fRetMsg("Buscando dados da empresa", 0, 0));
    EXPECT_FALSE(amb.aberta);
    EXPECT_FALSE(QFileInfo::exists(ini()));  // nothing saved until "Gravar configurações"

    // A recognisable value, to show that a failed request leaves what was in the box rather than
    // blanking it.
    c.setTexto("eEMPcnpj", "anterior");
    // Queues one fault for the next ListarEmpresas call; the message shows its text after "Omie:
    // ", without the fault code.
    erp.env.sim.enqueue(faultReply("SOAP-ENV:Client-8020", "Chave de acesso inválida"),
                        "ListarEmpresas");
    l->labDadosEmpresaClick();
    EXPECT_EQ(mensagens(), QStringList{"Omie: Chave de acesso inválida"});
    EXPECT_EQ(txt("eEMPcnpj"), "anterior");
    // The waiting notice has to be closed on the failing path as well, or it would stay over the
    // window.
    EXPECT_FALSE(amb.aberta);
}

TEST_F(Config, HelpTabAndTheWayBack) {
    abre();
    // Help is shown alone: the tab at index 7 is visible and the rest are hidden, with the layout
    // panel shrunk as it is for the settings.
    l->Label37Click();
    EXPECT_EQ(abas(),
              (std::vector<bool>{false, false, false, false, false, false, false, true, false}));
    EXPECT_EQ(c.paginaAtiva("PC"), 7);
    EXPECT_EQ(c.altura("pLayout"), 1);
    EXPECT_TRUE(txt("Memo2").startsWith("Algumas pesquisas NÃO retornam todas as informações\n\n"));
    // Going back restores the tabs at 0 and 6, the same set as after opening, and the full panel
    // height of 162.
    l->bVoltarLayoutsClick();
    EXPECT_EQ(abas(),
              (std::vector<bool>{true, false, false, false, false, false, true, false, false}));
    EXPECT_EQ(c.paginaAtiva("PC"), 0);
    EXPECT_EQ(c.altura("pLayout"), 162);

    // The prefix must match exactly, capital letter and following blank included. Both near misses
    // below are treated as something other than a user's layout.
    EXPECT_TRUE(TEtiqNovoLogica::EhLayoutUsuario("[Meu] Prateleira"));
    EXPECT_FALSE(TEtiqNovoLogica::EhLayoutUsuario("[meu] Prateleira"));
    EXPECT_FALSE(TEtiqNovoLogica::EhLayoutUsuario("[Meu]Prateleira"));
    EXPECT_EQ(TEtiqNovoLogica::EtqBanco(), pubPATH + "ZFetiq.dat");
}

TEST_F(Config, TheLayoutComboListsTheStoresLayoutsSorted) {
    abre();
    EXPECT_TRUE(c.itens("cbLayout").isEmpty());  // no store yet, and none is made
    EXPECT_FALSE(QFileInfo::exists(TEtiqNovoLogica::EtqBanco()));
    // Holds the ids in the order of saving: ids[0] for "prateleira" and ids[1] for "Caixa".
    int ids[2] = {0, 0};
    {
        // The inner block ends the life of this store object before the window reads the same
        // file.
        TEtqBanco banco(TEtiqNovoLogica::EtqBanco());
        int i = 0;
        for (const char* nome : {"prateleira", "Caixa"}) {
            TLayoutEtq layout;
            layout.Nome = QString::fromLatin1(nome);
            layout.Larg = 40_mm;
            layout.Alt = 25_mm;
            layout.Colunas = 1;
            banco.SalvaLayout(layout);
            // SalvaLayout fills in the id of the layout it is given, so it can be read only after
            // the call.
            ids[i++] = layout.Id;
        }
    }
    // Runs the start-up once more, now that the store exists, so the combo is filled from it.
    l->FormCreate();
    EXPECT_EQ(c.itens("cbLayout"), (QStringList{"[Meu] Caixa", "[Meu] prateleira"}));
    // Each entry carries its layout's id as item data. Sorting moved "Caixa" to the front although
    // it was saved second, so an id derived from the position in the list would be wrong.
    EXPECT_EQ(c.dadoItem("cbLayout", 0), ids[1]);
    EXPECT_EQ(c.dadoItem("cbLayout", 1), ids[0]);
    // The layouts are listed but none is chosen for the user.
    EXPECT_EQ(c.indice("cbLayout"), -1);
}
