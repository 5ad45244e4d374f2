#include "erpsim/soap/SoapSimulator.h"

#include <QDir>
#include <QFile>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "erpsim/soap/SoapSimRoutes.h"

namespace zefra::erpsim {

namespace {

constexpr const char* kEnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kEncodingNs = "http://schemas.xmlsoap.org/soap/encoding/";
// What the families service's GetVersion answers.
const QString kVersion = QStringLiteral("1.0.12");

std::string utf8(const QString& s) {
    return s.toStdString();
}
QString text(const char* s) {
    return QString::fromUtf8(s);
}

QString localName(const pugi::xml_node& n) {
    const QString name = text(n.name());
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

QString prefixOf(const pugi::xml_node& n) {
    const QString name = text(n.name());
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : name.left(colon);
}

// The namespace an element is in, from the xmlns declarations in scope.
QString namespaceOf(const pugi::xml_node& n) {
    const QString prefix = prefixOf(n);
    const std::string attr = prefix.isEmpty() ? "xmlns" : "xmlns:" + utf8(prefix);
    for (pugi::xml_node p = n; p; p = p.parent())
        if (pugi::xml_attribute a = p.attribute(attr.c_str())) return text(a.value());
    return QString();
}

std::vector<pugi::xml_node> elements(const pugi::xml_node& n) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) out.push_back(c);
    return out;
}

pugi::xml_node child(const pugi::xml_node& n, const QString& name) {
    for (pugi::xml_node c : elements(n))
        if (localName(c) == name) return c;
    return {};
}

QString valueOf(const pugi::xml_node& n, const QString& name) {
    return text(child(n, name).text().get()).trimmed();
}

QString attributeLocal(const pugi::xml_node& n, const QString& name) {
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
        QString an = text(a.name());
        if (an == name || an.endsWith(QLatin1Char(':') + name)) return text(a.value());
    }
    return QString();
}

// A record or list of a request in the encoded form: no element twice
// among siblings (lists are arrays, never repeated elements), array items
// named "item" and as many as the array type says.
QString checkEncoded(const pugi::xml_node& node, const QString& where) {
    const QString arrayType = attributeLocal(node, QStringLiteral("arrayType"));
    const std::vector<pugi::xml_node> kids = elements(node);
    if (!arrayType.isEmpty()) {
        const qsizetype open = arrayType.lastIndexOf(QLatin1Char('['));
        const int declared = arrayType.mid(open + 1).chopped(1).toInt();
        if (open < 0 || declared != int(kids.size()))
            return QStringLiteral("lista %1 com %2 itens e tipo %3")
                .arg(where)
                .arg(kids.size())
                .arg(arrayType);
        for (const pugi::xml_node& k : kids) {
            if (text(k.name()) != QLatin1String("item"))
                return QStringLiteral("item da lista %1 chamado %2").arg(where, text(k.name()));
            const QString e = checkEncoded(k, where + QStringLiteral(".item"));
            if (!e.isEmpty()) return e;
        }
        return QString();
    }
    QStringList seen;
    for (const pugi::xml_node& k : kids) {
        const QString name = text(k.name());
        if (!prefixOf(k).isEmpty())
            return QStringLiteral("elemento qualificado %1 em %2").arg(name, where);
        if (seen.contains(name))
            return QStringLiteral("elemento %1 repetido em %2").arg(name, where);
        seen << name;
        const QString e = checkEncoded(k, where + QLatin1Char('.') + name);
        if (!e.isEmpty()) return e;
    }
    return QString();
}

using namespace soapsim;

// The records of a paged title search belong to the customer asked for.
bool titleFilter(const pugi::xml_node& rec, const pugi::xml_node& req) {
    const QString customer = valueOf(req, QStringLiteral("nCodCliente"));
    return customer.isEmpty() || customer == QLatin1String("0") ||
           valueOf(child(rec, QStringLiteral("cabecTitulo")), QStringLiteral("nCodCliente")) ==
               customer;
}

// A write of one customer record, as the customer service answers it.
Route customerChange(const QString& operation, const QString& part, Target target,
                     const QString& okText) {
    Route r{"/api/v1/geral/clientes/",
            operation,
            part,
            "clientes_status",
            Kind::Change,
            "clientes.xml",
            "clientes_cadastro",
            {"codigo_cliente_omie", "codigo_cliente_integracao"},
            "ERROR: Cliente não cadastrado para o Código [%1] !",
            {},
            nullptr};
    r.okText = okText;
    r.idElements = {"codigo_cliente_omie", "codigo_cliente_integracao"};
    r.target = target;
    return r;
}

Route customerBatch(const QString& operation) {
    Route r{"/api/v1/geral/clientes/",
            operation,
            "clientes_lote_request",
            "clientes_lote_response",
            Kind::Batch,
            {},
            {},
            {},
            {},
            {},
            nullptr};
    r.okText = QStringLiteral("Lote processado com sucesso!");
    r.required = {"lote", "clientes_cadastro"};
    return r;
}

Route receivableChange(const QString& operation, Target target, const QString& okText) {
    Route r{"/api/v1/financas/contareceber/",
            operation,
            "conta_receber_cadastro",
            "conta_receber_cadastro_response",
            Kind::Change,
            "contareceber.xml",
            "conta_receber_cadastro",
            {"codigo_lancamento_omie", "codigo_lancamento_integracao"},
            "ERROR: Lançamento não cadastrado para o Código [%1] !",
            {},
            nullptr};
    r.okText = okText;
    r.idElements = {"codigo_lancamento_omie", "codigo_lancamento_integracao"};
    r.required = {"valor_documento", "acao"};
    r.target = target;
    return r;
}

bool productFilter(const pugi::xml_node& rec, const pugi::xml_node& req) {
    const QString ean = valueOf(req, QStringLiteral("ean"));
    if (!ean.isEmpty() && valueOf(rec, QStringLiteral("ean")) != ean) return false;
    const QString ncm = valueOf(req, QStringLiteral("ncm"));
    if (!ncm.isEmpty() && valueOf(rec, QStringLiteral("ncm")) != ncm) return false;
    if (valueOf(req, QStringLiteral("inativo")) == QLatin1String("N") &&
        valueOf(rec, QStringLiteral("inativo")) == QLatin1String("S"))
        return false;
    QString like = valueOf(req, QStringLiteral("filtrar_apenas_descricao"));
    if (!like.isEmpty()) {
        like.remove(QLatin1Char('%'));
        if (!valueOf(rec, QStringLiteral("descricao")).contains(like, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool locationFilter(const pugi::xml_node& rec, const pugi::xml_node& req) {
    const QString local = valueOf(req, QStringLiteral("codigo_local_estoque"));
    return local.isEmpty() || local == QLatin1String("0") ||
           valueOf(rec, QStringLiteral("codigo_local_estoque")) == local;
}

const std::vector<Route>& routes() {
    static const std::vector<Route> table = {
        {"/api/v1/geral/clientes/",
         "ConsultarCliente",
         "clientes_cadastro_chave",
         "clientes_cadastro",
         Kind::Lookup,
         "clientes.xml",
         "clientes_cadastro",
         {"codigo_cliente_omie", "codigo_cliente_integracao"},
         "ERROR: Cliente não cadastrado para o Código [%1] !",
         {},
         nullptr},
        {"/api/v1/geral/produtos/",
         "ConsultarProduto",
         "produto_servico_cadastro_chave",
         "produto_servico_cadastro",
         Kind::Lookup,
         "produtos.xml",
         "produto_servico_cadastro",
         {"codigo_produto", "codigo_produto_integracao", "codigo"},
         "ERROR: Produto não cadastrado para o Código [%1] !",
         {},
         nullptr},
        {"/api/v1/geral/produtos/",
         "ListarProdutos",
         "produto_servico_list_request",
         "produto_servico_listfull_response",
         Kind::Paged,
         "produtos.xml",
         "produto_servico_cadastro",
         {},
         {},
         kPaginaPaging,
         productFilter},
        {"/api/v1/geral/vendedores/",
         "ListarVendedores",
         "vendListarRequest",
         "vendListarResponse",
         Kind::Paged,
         "vendedores.xml",
         "cadastro",
         {},
         {},
         kPaginaPaging,
         nullptr},
        {"/api/v1/geral/projetos/",
         "ListarProjetos",
         "projListarRequest",
         "projListarResponse",
         Kind::Paged,
         "projetos.xml",
         "cadastro",
         {},
         {},
         kPaginaPaging,
         nullptr},
        {"/api/v1/geral/empresas/",
         "ListarEmpresas",
         "empresas_list_request",
         "empresas_list_response",
         Kind::Paged,
         "empresas.xml",
         "empresas_cadastro",
         {},
         {},
         kPaginaPaging,
         nullptr},
        {"/api/v1/estoque/local/",
         "ListarLocaisEstoque",
         "locaisListarRequest",
         "locaisListarResponse",
         Kind::Paged,
         "locais.xml",
         "locaisEncontrados",
         {},
         {},
         kNPaginaPaging,
         nullptr},
        {"/api/v1/estoque/consulta/",
         "ListarPosEstoque",
         "ListarEstPosRequest",
         "ListarEstPosResponse",
         Kind::Paged,
         "posicoes.xml",
         "produtos",
         {},
         {},
         kNPaginaPaging,
         locationFilter},
        {"/api/v1/estoque/ajuste/",
         "IncluirAjusteEstoque",
         "estoque_mov_ajuste_cadastro",
         "estoque_mov_ajuste_cadastro_resposta",
         Kind::Adjustment,
         {},
         {},
         {},
         {},
         {},
         nullptr},
        {"/api/v1/geral/anexo/",
         "IncluirAnexo",
         "docIncluirAnexoRequest",
         "docIncluirAnexoResponse",
         Kind::Attachment,
         {},
         {},
         {},
         {},
         {},
         nullptr},
        {"/api/v1/geral/familias/",
         "GetVersion",
         {},
         {},
         Kind::Version,
         {},
         {},
         {},
         {},
         {},
         nullptr},
        {"/api/v1/financas/pesquisartitulos/",
         "PesquisarLancamentos",
         "ltPesquisarRequest",
         "ltPesquisarResponse",
         Kind::Paged,
         "titulos.xml",
         "titulosEncontrados",
         {},
         {},
         kNPaginaPaging,
         titleFilter},
        receivableChange("AlterarContaReceber", Target::Existing,
                         QStringLiteral("Lançamento alterado com sucesso!")),
        receivableChange("IncluirContaReceber", Target::New,
                         QStringLiteral("Lançamento cadastrado com sucesso!")),
        receivableChange("UpsertContaReceber", Target::Either,
                         QStringLiteral("Lançamento gravado com sucesso!")),
        customerChange("IncluirCliente", "clientes_cadastro", Target::New,
                       QStringLiteral("Cliente cadastrado com sucesso!")),
        customerChange("AlterarCliente", "clientes_cadastro", Target::Existing,
                       QStringLiteral("Cliente alterado com sucesso!")),
        customerChange("UpsertCliente", "clientes_cadastro", Target::Either,
                       QStringLiteral("Cliente gravado com sucesso!")),
        customerChange("UpsertClienteCpfCnpj", "clientes_cadastro", Target::Either,
                       QStringLiteral("Cliente gravado com sucesso!")),
        customerChange("ExcluirCliente", "clientes_cadastro_chave", Target::Existing,
                       QStringLiteral("Cliente excluído com sucesso!")),
        customerChange("AssociarCodIntCliente", "clientes_cadastro_chave", Target::Existing,
                       QStringLiteral("Código de integração associado com sucesso!")),
        customerBatch("IncluirClientesPorLote"),
        customerBatch("UpsertClientesPorLote"),
    };
    return table;
}

const Route* findRoute(const QString& path, const QString& operation) {
    for (const std::vector<Route>* table : {&routes(), &documentRoutes()})
        for (const Route& r : *table)
            if (r.path == path && r.operation == operation) return &r;
    return nullptr;
}

bool knownPath(const QString& path) {
    for (const std::vector<Route>* table : {&routes(), &documentRoutes()})
        for (const Route& r : *table)
            if (r.path == path) return true;
    return false;
}

QByteArray nodeXml(const pugi::xml_node& n) {
    struct W : pugi::xml_writer {
        std::string s;
        void write(const void* d, size_t size) override {
            s.append(static_cast<const char*>(d), size);
        }
    } w;
    n.print(w, "", pugi::format_raw);
    return QByteArray::fromStdString(w.s);
}

QByteArray childrenXml(const pugi::xml_node& n) {
    QByteArray out;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) out += nodeXml(c);
    return out;
}

QByteArray element(const QString& name, const QString& type, const QString& value) {
    pugi::xml_document d;
    pugi::xml_node e = d.append_child(utf8(name).c_str());
    e.append_attribute("xsi:type") = utf8(type).c_str();
    e.text().set(utf8(value).c_str());
    return nodeXml(e);
}

QByteArray longElement(const QString& name, long long value) {
    return element(name, QStringLiteral("xsd:long"), QString::number(value));
}

SoapSimReply fault(const QString& code, const QString& message) {
    SoapSimReply r;
    r.status = 500;
    r.body = SoapSimulator::faultEnvelope(code, message);
    return r;
}

}  // namespace

QString SoapCall::partValue(const QString& element) const {
    pugi::xml_document doc;
    if (!doc.load_buffer(body.constData(), std::size_t(body.size()))) return QString();
    pugi::xml_node op = elements(child(doc.document_element(), QStringLiteral("Body"))).at(0);
    return valueOf(elements(op).at(0), element);
}

SoapSimulator::SoapSimulator(QString fixtureRoot) : fixtureRoot_(std::move(fixtureRoot)) {}

QString SoapSimulator::defaultFixtureRoot() {
    return QStringLiteral(ZEFRA_SOAP_FIXTURES);
}

void SoapSimulator::setHost(const QString& host) {
    std::lock_guard lock(mutex_);
    host_ = host;
}

void SoapSimulator::setCredentials(const QString& key, const QString& secret) {
    std::lock_guard lock(mutex_);
    key_ = key;
    secret_ = secret;
}

std::vector<SoapCall> SoapSimulator::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void SoapSimulator::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
    callCount_.clear();
}

SoapSimReply SoapSimulator::handle(const SoapSimRequest& request) {
    std::lock_guard lock(mutex_);
    return handleLocked(request);
}

QString SoapSimulator::namespaceOf(const QString& path) const {
    return QStringLiteral("http://") + host_ + path + QStringLiteral("?WSDL");
}

void SoapSimulator::setRecords(const QString& path, const QString& file, const QByteArray& xml) {
    std::lock_guard lock(mutex_);
    overrides_[{path, file}] = xml;
}

void SoapSimulator::failCall(const QString& operation, int n, SoapFaultMode mode,
                             const QString& faultString) {
    std::lock_guard lock(mutex_);
    failures_.push_back({operation, n, {mode, faultString}});
}

void SoapSimulator::failAlways(const QString& operation, SoapFaultMode mode,
                               const QString& faultString) {
    std::lock_guard lock(mutex_);
    failures_.push_back({operation, 0, {mode, faultString}});
}

std::vector<StockBooking> SoapSimulator::bookings() const {
    std::lock_guard lock(mutex_);
    return ledger_.bookings();
}

std::vector<SoapCall> SoapSimulator::callsOf(const QString& operation) const {
    std::lock_guard lock(mutex_);
    std::vector<SoapCall> out;
    for (const SoapCall& c : calls_)
        if (c.operation == operation) out.push_back(c);
    return out;
}

QByteArray SoapSimulator::records(const QString& path, const QString& file) {
    auto it = overrides_.find({path, file});
    if (it != overrides_.end()) return it->second;
    QString relative = path;
    relative.remove(QStringLiteral("/api/v1/"));
    QFile f(QDir(fixtureRoot_).filePath(relative + file));
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<registros/>");
    return f.readAll();
}

QByteArray SoapSimulator::faultEnvelope(const QString& code, const QString& textValue) {
    pugi::xml_document d;
    pugi::xml_node env = d.append_child("SOAP-ENV:Envelope");
    env.append_attribute("xmlns:SOAP-ENV") = kEnvelopeNs;
    pugi::xml_node f = env.append_child("SOAP-ENV:Body").append_child("SOAP-ENV:Fault");
    f.append_child("faultcode").text().set(utf8(code).c_str());
    f.append_child("faultstring").text().set(utf8(textValue).c_str());
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + nodeXml(env);
}

QByteArray SoapSimulator::replyEnvelope(const QString& path, const QString& operation,
                                        const QString& responseRecord,
                                        const QByteArray& partXml) const {
    const QByteArray record = responseRecord.toUtf8();
    return replyEnvelopeOf(
        path, operation,
        "<" + record + " xsi:type=\"ns1:" + record + "\">" + partXml + "</" + record + ">");
}

QByteArray SoapSimulator::replyEnvelopeOf(const QString& path, const QString& operation,
                                          const QByteArray& responseXml) const {
    const QByteArray ns = namespaceOf(path).toUtf8();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:ns1=\"" +
           ns +
           "\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
           "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
           "<SOAP-ENV:Body><ns1:" +
           operation.toUtf8() + "Response>" + responseXml + "</ns1:" + operation.toUtf8() +
           "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

SoapSimReply SoapSimulator::handleLocked(const SoapSimRequest& request) {
    calls_.push_back({});
    SoapCall& call = calls_.back();
    call.path = request.path;
    call.soapAction = request.soapAction;
    call.body = request.body;
    auto refuse = [&](const QString& why) {
        call.formError = why;
        return fault(QStringLiteral("SOAP-ENV:Client"), QStringLiteral("ERROR: ") + why);
    };

    if (!knownPath(request.path)) {
        SoapSimReply r;
        r.status = 404;
        r.contentType = "text/html";
        r.body = "<html><body>404 Not Found</body></html>";
        call.formError = QStringLiteral("serviço desconhecido");
        return r;
    }
    // The action must be quoted and be the namespace followed by the operation.
    QString action = QString::fromUtf8(request.soapAction);
    if (action.size() < 2 || !action.startsWith(QLatin1Char('"')) ||
        !action.endsWith(QLatin1Char('"')))
        return refuse(QStringLiteral("SOAPAction sem aspas: ") + action);
    action = action.mid(1, action.size() - 2);
    const QString ns = namespaceOf(request.path);
    if (!action.startsWith(ns))
        return refuse(QStringLiteral("SOAPAction de outro serviço: ") + action);
    call.operation = action.mid(ns.size());
    if (!request.contentType.startsWith("text/xml"))
        return refuse(QStringLiteral("Content-Type ") + QString::fromUtf8(request.contentType));

    pugi::xml_document doc;
    if (!doc.load_buffer(request.body.constData(), std::size_t(request.body.size())))
        return refuse(QStringLiteral("envelope ilegível"));
    pugi::xml_node env = doc.document_element();
    if (localName(env) != QLatin1String("Envelope") || erpsim::namespaceOf(env) != kEnvelopeNs)
        return refuse(QStringLiteral("não é um envelope SOAP 1.1"));

    pugi::xml_node header = child(env, QStringLiteral("Header"));
    pugi::xml_node key = child(header, QStringLiteral("app_key"));
    pugi::xml_node secret = child(header, QStringLiteral("app_secret"));
    call.appKey = text(key.text().get());
    call.appSecret = text(secret.text().get());
    if (key) call.keyNamespace = erpsim::namespaceOf(key);
    if (secret) call.secretNamespace = erpsim::namespaceOf(secret);

    pugi::xml_node body = child(env, QStringLiteral("Body"));
    const std::vector<pugi::xml_node> ops = elements(body);
    if (ops.size() != 1) return refuse(QStringLiteral("o corpo deve ter um só elemento"));
    const pugi::xml_node op = ops[0];
    if (localName(op) != call.operation)
        return refuse(QStringLiteral("operação %1 no corpo, %2 na SOAPAction")
                          .arg(localName(op), call.operation));
    if (erpsim::namespaceOf(op) != ns)
        return refuse(QStringLiteral("operação no namespace ") + erpsim::namespaceOf(op));
    const Route* route = findRoute(request.path, call.operation);
    if (!route) return refuse(QStringLiteral("operação desconhecida: ") + call.operation);
    const std::vector<pugi::xml_node> parts = elements(op);
    if (route->requestPart.isEmpty() && !parts.empty())
        return refuse(QStringLiteral("a operação %1 não recebe parte").arg(call.operation));
    if (!route->requestPart.isEmpty() &&
        (parts.size() != 1 || text(parts[0].name()) != route->requestPart))
        return refuse(QStringLiteral("a operação %1 recebe uma parte %2")
                          .arg(call.operation, route->requestPart));
    const pugi::xml_node part = parts.empty() ? pugi::xml_node() : parts[0];
    for (const pugi::xml_node& e : elements(part)) call.partElements << text(e.name());
    if (const QString e = checkEncoded(part, route->requestPart); !e.isEmpty()) return refuse(e);

    if (!key || !secret || call.appKey != key_ || call.appSecret != secret_)
        return fault(
            QStringLiteral("SOAP-ENV:Client-101"),
            QStringLiteral("ERROR: A chave de acesso não está preenchida ou não é válida!"));

    const int n = ++callCount_[call.operation];
    for (auto it = failures_.begin(); it != failures_.end(); ++it) {
        if (it->operation != call.operation || (it->n != 0 && it->n != n)) continue;
        const Pending p = *it;
        if (p.n != 0) failures_.erase(it);  // the n-th call fails once
        switch (p.failure.mode) {
            case SoapFaultMode::SoapFault:
                return fault(QStringLiteral("SOAP-ENV:Server"),
                             p.failure.text.isEmpty()
                                 ? QStringLiteral("Broken response from Application Server")
                                 : p.failure.text);
            case SoapFaultMode::Http500: {
                SoapSimReply r;
                r.status = 500;
                r.contentType = "text/html";
                r.body = "<html><body><h1>500 Internal Server Error</h1></body></html>";
                return r;
            }
            case SoapFaultMode::Timeout: {
                SoapSimReply r = answer(request, call, &part);
                r.delayMs = 60000;
                return r;
            }
            case SoapFaultMode::Reset: {
                // The server acted on the call; only its reply is lost.
                SoapSimReply r = answer(request, call, &part);
                r.reset = true;
                return r;
            }
            case SoapFaultMode::TooManyRequests: {
                SoapSimReply r;
                r.status = 429;
                r.contentType = "text/html";
                r.body = "<html><body><h1>429 Too Many Requests</h1></body></html>";
                return r;
            }
            case SoapFaultMode::Refused: {
                SoapSimReply r;
                r.body = replyEnvelope(
                    route->path, route->operation, route->responseRecord,
                    StockLedger::refusal(QStringLiteral("5"),
                                         p.failure.text.isEmpty()
                                             ? QStringLiteral("ERROR: Operação não realizada!")
                                             : p.failure.text));
                return r;
            }
            case SoapFaultMode::None:
                return answer(request, call, &part);
        }
    }
    return answer(request, call, &part);
}

SoapSimReply SoapSimulator::answer(const SoapSimRequest& request, SoapCall& call,
                                   const void* partPtr) {
    const pugi::xml_node part = *static_cast<const pugi::xml_node*>(partPtr);
    const Route& route = *findRoute(request.path, call.operation);
    SoapSimReply reply;
    auto ok = [&](const QByteArray& xml) {
        reply.body = replyEnvelope(route.path, route.operation, route.responseRecord, xml);
        return reply;
    };

    const auto status = [&](const QString& okText) {
        return element(QStringLiteral("codigo_status"), QStringLiteral("xsd:string"),
                       QStringLiteral("0")) +
               element(QStringLiteral("descricao_status"), QStringLiteral("xsd:string"), okText);
    };
    for (const QString& required : route.required)
        if (!child(part, required))
            return fault(QStringLiteral("SOAP-ENV:Client-8"),
                         QStringLiteral("ERROR: Tag [%1] obrigatória não informada no tipo "
                                        "complexo [%2]!")
                             .arg(required, route.requestPart));

    switch (route.kind) {
        case Kind::Version: {
            reply.body = replyEnvelopeOf(
                route.path, route.operation,
                element(QStringLiteral("string"), QStringLiteral("xsd:string"), kVersion));
            return reply;
        }
        case Kind::Batch:
            return ok(longElement(QStringLiteral("lote"),
                                  valueOf(part, QStringLiteral("lote")).toLongLong()) +
                      status(route.okText));
        case Kind::Adjustment: {
            for (const char* required : {"data", "tipo", "quan", "valor", "empresa"})
                if (!child(part, QString::fromLatin1(required)))
                    return fault(
                        QStringLiteral("SOAP-ENV:Client-8"),
                        QStringLiteral("ERROR: Tag [%1] não faz parte da estrutura do tipo "
                                       "complexo [estoque_mov_ajuste_cadastro]!")
                            .arg(QString::fromLatin1(required)));
            return ok(ledger_.book(part, nextId_));
        }
        case Kind::Attachment: {
            return ok(element(QStringLiteral("cTabela"), QStringLiteral("xsd:string"),
                              valueOf(part, QStringLiteral("cTabela"))) +
                      longElement(QStringLiteral("nId"),
                                  valueOf(part, QStringLiteral("nId")).toLongLong()) +
                      longElement(QStringLiteral("nIdAnexo"), nextId_++) +
                      element(QStringLiteral("cCodStatus"), QStringLiteral("xsd:string"),
                              QStringLiteral("0")) +
                      element(QStringLiteral("cDesStatus"), QStringLiteral("xsd:string"),
                              QStringLiteral("Anexo incluído com sucesso!")));
        }
        case Kind::Lookup:
        case Kind::Paged:
        case Kind::PagedInside:
        case Kind::Change:
            break;
    }

    pugi::xml_document data;
    const QByteArray file = records(route.path, route.file);
    if (!data.load_buffer(file.constData(), std::size_t(file.size())))
        return fault(QStringLiteral("SOAP-ENV:Server"),
                     QStringLiteral("fixture ilegível: ") + route.file);
    std::vector<pugi::xml_node> all;
    for (pugi::xml_node r : elements(data.document_element()))
        if (localName(r) == route.recordElement) all.push_back(r);

    if (route.kind == Kind::Change) {
        QString asked = QStringLiteral("0");
        std::optional<pugi::xml_node> found;
        for (const QString& k : route.keys) {
            const QString wanted = valueOf(part, k);
            if (wanted.isEmpty() || wanted == QLatin1String("0")) continue;
            asked = wanted;
            for (const pugi::xml_node& r : all)
                if (valueOf(r, k) == wanted) found = r;
            break;
        }
        if (!found && route.target == Target::Existing)
            return fault(QStringLiteral("SOAP-ENV:Client-105"), route.notFound.arg(asked));
        const long long id = found && route.target != Target::New
                                 ? valueOf(*found, route.idElements[0]).toLongLong()
                                 : nextId_++;
        QString integration = valueOf(part, route.idElements[1]);
        if (integration.isEmpty() && found) integration = valueOf(*found, route.idElements[1]);
        return ok(longElement(route.idElements[0], id) +
                  element(route.idElements[1], QStringLiteral("xsd:string"), integration) +
                  status(route.okText));
    }

    // A lookup answers with the record; a list inside a record pages that list.
    const pugi::xml_node* holder = nullptr;
    if (route.kind == Kind::Lookup || route.kind == Kind::PagedInside) {
        const pugi::xml_node* found = nullptr;
        QString wanted = QStringLiteral("0");
        for (const QString& k : route.keys) {
            const QString asked = valueOf(part, k);
            if (asked.isEmpty() || asked == QLatin1String("0")) continue;
            wanted = asked;
            for (const pugi::xml_node& r : all)
                if (valueOf(r, k) == asked) {
                    found = &r;
                    break;
                }
            break;
        }
        if (!found) return fault(QStringLiteral("SOAP-ENV:Client-105"), route.notFound.arg(wanted));
        if (route.kind == Kind::Lookup) return ok(childrenXml(*found));
        holder = found;
    }

    const QString itemClass = holder ? route.innerList : route.recordElement;
    std::vector<pugi::xml_node> matching;
    if (holder) {
        matching = elements(child(*holder, route.innerList));
    } else {
        for (const pugi::xml_node& r : all)
            if (!route.filter || route.filter(r, part)) matching.push_back(r);
        if (route.operation == QLatin1String("ListarPosEstoque"))
            ledger_.applyTo(data, matching, part);
    }
    const Paging& p = route.paging;
    long long page = valueOf(part, p.page).toLongLong();
    long long size = valueOf(part, p.size).toLongLong();
    if (page < 1) page = 1;
    if (size < 1) size = 50;
    const long long total = static_cast<long long>(matching.size());
    const long long pages = (total + size - 1) / size;
    if (page > pages)
        return fault(QStringLiteral("SOAP-ENV:Client-5113"),
                     QStringLiteral("ERROR: Não existem registros para a página [%1]!").arg(page));
    const long long from = (page - 1) * size;
    const long long to = std::min(total, from + size);
    QByteArray items;
    for (long long i = from; i < to; ++i)
        items += "<item xsi:type=\"ns1:" + itemClass.toUtf8() + "\">" +
                 childrenXml(matching[std::size_t(i)]) + "</item>";
    const QByteArray listElement = (holder ? route.innerList : route.recordElement).toUtf8();
    QByteArray list = "<" + listElement + " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"ns1:" +
                      itemClass.toUtf8() + "[" + QByteArray::number(to - from) + "]\">" + items +
                      "</" + listElement + ">";
    if (holder) {
        // The record with its other elements, holding the page of its list.
        QByteArray rest;
        for (const pugi::xml_node& c : elements(*holder))
            if (localName(c) != route.innerList) rest += nodeXml(c);
        const QByteArray record = route.recordElement.toUtf8();
        list =
            "<" + record + " xsi:type=\"ns1:" + record + "\">" + rest + list + "</" + record + ">";
    }
    QByteArray counters;
    for (const QString& e : p.echo)
        if (const pugi::xml_node asked = child(part, e)) counters += nodeXml(asked);
    if (!p.respPage.isEmpty()) counters += longElement(p.respPage, page);
    counters += longElement(p.respTotalPages, pages);
    if (!p.respCount.isEmpty()) counters += longElement(p.respCount, to - from);
    counters += longElement(p.respTotalCount, total);
    return ok(counters + list);
}

}  // namespace zefra::erpsim
