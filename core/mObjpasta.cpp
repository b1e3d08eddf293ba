#include "core/mObjpasta.h"

#include "core/mObjcampos.h"
#include "core/mObjdef.h"
#include "core/mObjstore.h"
#include "platform/paths.h"
#include "platform/rtl.h"
#include "support/fIOlib.h"
#include "support/fStrlib.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

TPastasDoPrograma PastasDoPrograma;

namespace {

constexpr int TamanhoDoPrefixoProprio = 20;
constexpr int DigitosDoContador = 5;

struct TNomeProprio {
    TArquivoProprio Tipo;
    const char* Sufixo;
    const char* Extensao;
};
constexpr std::array<TNomeProprio, 5> NomesProprios = {{
    {TArquivoProprio::Memo, "_mem", ".txt"},
    {TArquivoProprio::Dados, "_dat", ".txt"},
    {TArquivoProprio::Rtf, "_rtf", ".rtf"},
    {TArquivoProprio::Script, "_scr", ".vxs"},
    {TArquivoProprio::Imagem, "_img", ".jpg"},
}};

const TNomeProprio& NomeProprio(TArquivoProprio tipo) {
    for (const TNomeProprio& nome : NomesProprios)
        if (nome.Tipo == tipo) return nome;
    return NomesProprios.front();
}

bool EmBranco(const QString& texto) { return RemoverEspacosDosLados(texto).isEmpty(); }

// Macros and script-variable references are expanded where they are used,
// never taken for a path.
bool EReferencia(QStringView valor) {
    return valor.startsWith(u'@') || valor.endsWith(u'@') ||
           (valor.startsWith(u':') && valor.mid(1).startsWith(u'['));
}

bool MesmoCaractereDeCaminho(QChar a, QChar b) {
    if (a == b) return true;
    if (paths::isSeparator(a) || paths::isSeparator(b))
        return paths::isSeparator(a) && paths::isSeparator(b);
    return a.toCaseFolded() == b.toCaseFolded();
}

bool ComecaComPasta(QStringView valor, QStringView pasta) {
    if (valor.size() < pasta.size()) return false;
    // The folder is mostly written as it is given: letter case and
    // separators are looked at only when it is not.
    const QStringView inicio = valor.left(pasta.size());
    if (std::equal(inicio.utf16(), inicio.utf16() + inicio.size(), pasta.utf16())) return true;
    const auto [outro, daPasta] = std::mismatch(inicio.begin(), inicio.end(), pasta.begin());
    return std::equal(outro, inicio.end(), daPasta, MesmoCaractereDeCaminho);
}

QString NomeSemExtensao(const QString& arquivo) {
    return paths::changeExtension(paths::fileName(arquivo), QString());
}

bool ArquivoExiste(const QString& caminho) {
    return !caminho.isEmpty() && QFileInfo(paths::resolve(caminho)).isFile();
}

bool MesmoConteudo(const QString& a, const QString& b) {
    QFile primeiro(a);
    QFile segundo(b);
    if (primeiro.size() != segundo.size()) return false;
    if (!primeiro.open(QIODevice::ReadOnly) || !segundo.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 Bloco = 64 * 1024;
    while (!primeiro.atEnd())
        if (primeiro.read(Bloco) != segundo.read(Bloco)) return false;
    return true;
}

// Names tried for a file brought into a folder: its own, then the name
// with a counter before the extension.
QString NomeCandidato(const QString& nome, int contador) {
    if (contador == 0) return nome;
    const QString extensao = paths::extension(nome);
    return paths::changeExtension(nome, QString()) +
           PreencherAEsquerda(QString::number(contador), DigitosDoContador, u'0') + extensao;
}

QString AplicarCaixa(const QString& nome, int caixa) {
    if (caixa == 1) return nome.toUpper();
    if (caixa >= 2) return nome.toLower();
    return nome;
}

void AcrescentarComCaixa(const QStringList& nomes, const QString& pasta, int caixa,
                         QStringList& lista) {
    for (const QString& nome : nomes) lista.append(pasta + AplicarCaixa(nome, caixa));
}

QString PastaParaListar(const QString& pasta) {
    return pasta.isEmpty() ? QStringLiteral(".") : paths::resolve(pasta);
}

int Escalar(int valor, int nova, int antiga) {
    return static_cast<int>(rtl::round(static_cast<double>(valor) * nova / antiga));
}

void RedimensionarCampo(const TCampoDoTipo& campo, QString& valor, int novaLargura, int novaAltura,
                        int larguraAntiga, int alturaAntiga) {
    const int numero = ConverterTextoEmInteiro(valor);
    switch (campo.Papel) {
        case TPapelDoCampo::Esquerda:
        case TPapelDoCampo::Largura:
            valor = QString::number(Escalar(numero, novaLargura, larguraAntiga));
            return;
        case TPapelDoCampo::Topo:
        case TPapelDoCampo::Altura:
            valor = QString::number(Escalar(numero, novaAltura, alturaAntiga));
            return;
        case TPapelDoCampo::Medida: {
            const int escalado = Escalar(numero, novaLargura, larguraAntiga);
            valor = QString::number(LimitarValor(escalado, ConverterTextoEmInteiro(campo.Minimo),
                                                 ConverterTextoEmInteiro(campo.Maximo)));
            return;
        }
        case TPapelDoCampo::Nenhum:
            return;
    }
}

}  // namespace

QString PastaDeDadosDoEditor(const QString& pasta, const QString& arquivoDoProjeto) {
    return paths::withTrailingSeparator(pasta) + NomeSemExtensao(arquivoDoProjeto) +
           QLatin1String(SufixoDaPastaDoEditor) + u'/';
}

QString PastaDeDadosDoPlayer(const QString& pasta, const QString& arquivoDoProjeto) {
    const QString publicada =
        paths::withTrailingSeparator(pasta) + QLatin1String(MarcaDaPastaDeDados) + u'/';
    if (QFileInfo(paths::resolve(publicada)).isDir()) return publicada;
    const QString doEditor = PastaDeDadosDoEditor(pasta, arquivoDoProjeto);
    return QFileInfo(paths::resolve(doEditor)).isDir() ? doEditor : publicada;
}

namespace {

// The folder a published application shares with every project it jumps
// to. An editor's folder belongs to its one project: a jump from it to
// another project the author saved takes that project's own folder.
bool PastaCompartilhada(const QString& pastaDeDados) {
    return pastaDeDados.contains(QLatin1String(MarcaDaPastaDeDados), Qt::CaseInsensitive) &&
           !pastaDeDados.contains(QLatin1String(SufixoDaPastaDoEditor), Qt::CaseInsensitive);
}

}  // namespace

bool CriarPastaDeDados(const QString& pastaDoProjeto) {
    if (!QFileInfo(paths::resolve(pastaDoProjeto)).isDir()) return false;
    TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    if (RegrasDoPrograma.PastaDeDados == TRegraDaPastaDeDados::DoEditor)
        projeto.PastaDeDados = PastaDeDadosDoEditor(projeto.PastaBase, projeto.ArquivoDoProjeto);
    else if (!PastaCompartilhada(projeto.PastaDeDados))
        projeto.PastaDeDados = PastaDeDadosDoPlayer(projeto.PastaBase, projeto.ArquivoDoProjeto);
    return QDir().mkpath(paths::resolve(projeto.PastaDeDados));
}

QString SubstituirPastaNoCaminho(const QString& valor, const QString& pastaAntiga,
                                 const QString& pastaNova) {
    QString trocado;
    return TTrocaDePasta(pastaAntiga, pastaNova).Trocar(valor, trocado) ? trocado : valor;
}

TTrocaDePasta::TTrocaDePasta(const QString& pastaAntiga, const QString& pastaNova)
    : antiga_(paths::withTrailingSeparator(pastaAntiga)),
      nova_(paths::withTrailingSeparator(pastaNova)) {}

bool TTrocaDePasta::Trocar(QStringView valor, QString& trocado) const {
    const qsizetype antiga = PastaAntigaNoInicio(valor);
    if (antiga == 0) return false;
    const QStringView resto = valor.mid(antiga);
    trocado.clear();
    trocado.reserve(nova_.size() + resto.size());
    trocado.append(nova_).append(resto);
    return true;
}

qsizetype TTrocaDePasta::PastaAntigaNoInicio(QStringView valor) const {
    if (valor.isEmpty() || antiga_.isEmpty() || EReferencia(valor)) return 0;
    return ComecaComPasta(valor, antiga_) ? antiga_.size() : 0;
}

QString MudarPastaDoArquivo(const QString& arquivo, const QString& pasta) {
    if (!ArquivoExiste(arquivo)) return arquivo;
    return paths::withTrailingSeparator(pasta) + paths::fileName(paths::resolve(arquivo));
}

QString CompletarCaminhoDoArquivo(const QString& arquivo, const QString& pasta) {
    if (arquivo.isEmpty() || pasta.isEmpty() || EReferencia(arquivo)) return arquivo;
    if (!paths::folderOf(arquivo).isEmpty()) return arquivo;
    return paths::join(pasta, arquivo);
}

QString ResolverArquivoDoScript(const QString& nome, const QString& pastaDosNomesSimples) {
    QString caminho = CompletarCaminhoDoArquivo(nome, pastaDosNomesSimples);
    ExpandirMacros(caminho, true);
    return paths::resolve(caminho);
}

QString CopiarArquivoParaPasta(const QString& arquivo, const QString& pasta) {
    if (EmBranco(arquivo) || EmBranco(pasta)) return QString();
    const QString origem = paths::resolve(arquivo);
    if (!QFileInfo(origem).isFile()) return arquivo;
    const QString nome = paths::fileName(origem);
    const QString destino = paths::withTrailingSeparator(pasta);
    for (int contador = 0;; ++contador) {
        const QString candidato = destino + NomeCandidato(nome, contador);
        const QString noDisco = paths::resolve(candidato);
        if (!QFileInfo::exists(noDisco))
            return CopiarArquivo(origem, noDisco) ? candidato : arquivo;
        if (paths::sameFile(origem, noDisco) ||
            (QFileInfo(noDisco).isFile() && MesmoConteudo(origem, noDisco)))
            return destino + paths::fileName(noDisco);
    }
}

QString GerarNomeDeArquivoUnico(const QString& prefixo, const QString& extensao,
                                const QString& pasta) {
    const QString inicio = paths::withTrailingSeparator(pasta) + prefixo;
    for (int contador = 1;; ++contador) {
        const QString caminho =
            inicio + PreencherAEsquerda(QString::number(contador), DigitosDoContador, u'0') +
            extensao;
        if (!QFileInfo::exists(paths::resolve(caminho))) return caminho;
    }
}

QString PrefixoDoProjeto() {
    return NomeSemExtensao(Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto)
        .left(TamanhoDoPrefixoProprio);
}

QString PrefixoDoArquivoProprio(TArquivoProprio tipo) {
    return PrefixoDoProjeto() + QLatin1String(NomeProprio(tipo).Sufixo);
}

QString ExtensaoDoArquivoProprio(TArquivoProprio tipo) {
    return QLatin1String(NomeProprio(tipo).Extensao);
}

QString GerarNomeDeArquivoProprio(TArquivoProprio tipo, const QString& pasta) {
    return GerarNomeDeArquivoUnico(PrefixoDoArquivoProprio(tipo), ExtensaoDoArquivoProprio(tipo),
                                   pasta);
}

void PopularListaComDrives(QStringList* lista) {
    if (!lista) return;
    for (const QFileInfo& raiz : QDir::drives())
        lista->append(paths::withTrailingSeparator(raiz.absoluteFilePath()));
}

void PopularListaComPastas(const QString& pasta, int caixa, QStringList* lista) {
    if (!lista) return;
    const QStringList nomes = QDir(PastaParaListar(pasta))
                                  .entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDot,
                                             QDir::Name | QDir::IgnoreCase);
    AcrescentarComCaixa(nomes, QString(), caixa, *lista);
}

void PopularListaComArquivos(const QString& mascara, int caixa, bool comPasta, QStringList* lista) {
    if (!lista) return;
    const QString pasta = paths::folderOf(mascara);
    QString filtro = paths::fileName(mascara);
    // "*.*" takes every file, names without a dot too.
    if (filtro.isEmpty() || filtro == QLatin1String("*.*")) filtro = QStringLiteral("*");
    const QStringList nomes = QDir(PastaParaListar(pasta))
                                  .entryList({filtro}, QDir::Files | QDir::Hidden | QDir::System,
                                             QDir::Name | QDir::IgnoreCase);
    AcrescentarComCaixa(nomes, comPasta ? pasta : QString(), caixa, *lista);
}

bool RedimensionarObjetos(QStringList& tabela, int novaLargura, int novaAltura, int larguraAntiga,
                          int alturaAntiga) {
    if (larguraAntiga <= 0 || alturaAntiga <= 0) return false;
    QStringList campos;
    for (QString& linha : tabela) {
        const qsizetype igual = linha.indexOf(u'=');
        if (igual < 0) continue;
        const QString chave = linha.left(igual);
        const QString nome = chave.mid(6);
        const int tipo = ObterTipoDoObjeto(nome);
        if (tipo < 0 || nome.compare(QLatin1String("slide"), Qt::CaseInsensitive) == 0) continue;
        SepararTexto(linha.mid(igual + 1), QStringLiteral("|"), campos);
        const auto descricoes = CamposDoTipo(tipo);
        const qsizetype quantos = std::min<qsizetype>(campos.size(), descricoes.size());
        for (qsizetype i = 0; i < quantos; ++i)
            RedimensionarCampo(descricoes[i], campos[i], novaLargura, novaAltura, larguraAntiga,
                               alturaAntiga);
        QString juntos;
        JuntarLista(&campos, QStringLiteral("|"), juntos);
        linha = chave + u'=' + juntos;
    }
    return true;
}
