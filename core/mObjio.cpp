#include "core/mObjio.h"

#include "core/mObjcampos.h"
#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjprop.h"
#include "core/mObjstore.h"
#include "core/mObjvocab.h"
#include "platform/ansi.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/registry.h"
#include "platform/rtl.h"
#include "platform/screen.h"
#include "support/fIOlib.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <QSize>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <bit>

#include <emmintrin.h>
#include <xmmintrin.h>

namespace {

const QString Cabecalho = QStringLiteral("Projeto do Vextrona");
const QString ChaveDaConfiguracao = QStringLiteral("config=");
const QString ChaveDasFontes = QStringLiteral("fontes=");
const QString ChaveDaProtecao = QStringLiteral("protec=");
constexpr int TamanhoDaChave = 7;  // of each of the three keys above
const QLatin1String QuebraNoArquivo("(CR)");
const QString Separador = QStringLiteral("|");
const QString TituloDasMensagens = QStringLiteral("Atención");

constexpr int CamposDaConfiguracao = 18;
constexpr int VersaoDoFormato = VersaoPrincipalDoFormato * 10 + VersaoSecundariaDoFormato;
constexpr int TamanhoDoTitulo = 100;
constexpr int TamanhoDaImagem = 200;
constexpr int TamanhoDaCor = 6;

// Settings fields by index.
enum : int {
    CfgPontosPorPolegada = 2,
    CfgLargura = 3,
    CfgAltura = 4,
    CfgReservado = 11,
    CfgTitulo = 14,
    CfgEstilo = 15,
    CfgImagem = 16,
    CfgCor = 17,
};

struct TSinalizador {
    int Indice;
    bool TEstrutPropPrj::*Campo;
};
constexpr TSinalizador Sinalizadores[] = {
    {5, &TEstrutPropPrj::AjustarATela},    {6, &TEstrutPropPrj::PermitirEsc},
    {7, &TEstrutPropPrj::IgnorarAvisos},   {8, &TEstrutPropPrj::LimparVariaveisAoIniciar},
    {9, &TEstrutPropPrj::PararSomAoFinal}, {10, &TEstrutPropPrj::SempreVisivel},
    {12, &TEstrutPropPrj::MenuDoBrowser},  {13, &TEstrutPropPrj::MenuDoFlash},
};

// What a load builds before anything of the model is touched.
struct TProjetoLido {
    TEstrutPropPrj Projeto;
    QStringList Paginas;
    QStringList Propriedades;
    QStringList Fontes;  // bare font file names of the "fontes=" line
    QString PastaDeDados;
    int Versao = 0;
};

// Font files registered for this run, so a project read again (a jump
// back, say) adds no second copy.
QSet<QString> FontesRegistradas;

// Per kind, the fields stored relative to the data folder.
const QList<int>& CamposNaPastaDeDadosDe(int tipo) {
    static const std::array<QList<int>, QuantidadeDeTipos> tabela = [] {
        std::array<QList<int>, QuantidadeDeTipos> campos;
        for (int t = 0; t < QuantidadeDeTipos; ++t) {
            const auto descricoes = CamposDoTipo(t);
            for (int i = 0; i < static_cast<int>(descricoes.size()); ++i)
                if (descricoes[i].NaPastaDeDados) campos[t].append(i);
        }
        return campos;
    }();
    static const QList<int> nenhum;
    return tipo < 0 ? nenhum : tabela[tipo];
}

const QStringList& CamposPadraoDoTipo(int tipo) {
    static const std::array<QStringList, QuantidadeDeTipos> tabela = [] {
        std::array<QStringList, QuantidadeDeTipos> campos;
        for (int t = 0; t < QuantidadeDeTipos; ++t)
            SepararTexto(PropriedadesPadraoDoTipo(t), Separador, campos[t]);
        return campos;
    }();
    static const QStringList nenhum;
    return tipo < 0 ? nenhum : tabela[tipo];
}

// The font field of each kind that has one (the font vocabulary's row).
int CampoDaFonte(int tipo) {
    const auto descricoes = CamposDoTipo(tipo);
    for (int i = 0; i < static_cast<int>(descricoes.size()); ++i)
        if (descricoes[i].TabelaDeValores == VocFontes) return i;
    return -1;
}

// Nothing but spaces (a blank of the system is the space only).
bool EmBranco(QStringView texto) {
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c == u' '; });
}

// The kind of each name met, found once per name: a project repeats the
// same few names on every page, in the same order, so the name after the
// last one met is tried before the table. Each name is kept, as the line it
// was met in may go first.
class TTiposDosNomes {
public:
    int Tipo(QStringView nome) {
        if (proximo_ < nomes_.size() && nomes_[proximo_] == nome) return tipos_[proximo_++];
        auto indice = indices_.constFind(nome);
        if (indice == indices_.constEnd()) {
            nomes_.append(nome.toString());
            tipos_.append(ObterTipoDoObjeto(nomes_.back()));
            indice = indices_.insert(nomes_.back(), nomes_.size() - 1);
        }
        proximo_ = *indice + 1;
        return tipos_[*indice];
    }

private:
    QStringList nomes_;  // the keys' characters, which stay put as the list grows
    QList<int> tipos_;   // of each name, at its place in nomes_
    QHash<QStringView, qsizetype> indices_;
    qsizetype proximo_ = 0;  // in nomes_, of the name that followed the last one met
};

// Where the n-th `caractere` (n from 1) from `desde` on lies, the text's
// size when fewer follow. Every line is looked over for brackets, and
// fields are short, so that a branch at every character would mostly be
// guessed wrong: sixteen characters are compared at once, a block is passed
// by the count of those it holds, and only the block that holds the one
// sought is looked into.
qsizetype PosicaoDoCaractere(QStringView texto, char16_t caractere, qsizetype desde, int n = 1) {
    const char16_t* const dados = texto.utf16();
    const __m128i procurado = _mm_set1_epi16(short(caractere));
    const auto iguais = [&](qsizetype i) {
        return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(dados + i)),
                               procurado);
    };
    qsizetype i = desde;
    for (; i + 16 <= texto.size(); i += 16) {
        // One byte a character, all ones where it matches, and one bit a
        // character, in order.
        const __m128i marcas = _mm_packs_epi16(iguais(i), iguais(i + 8));
        unsigned posicoes = unsigned(_mm_movemask_epi8(marcas));
        if (posicoes == 0) continue;  // as most blocks are, looking for a bracket
        const __m128i somas = _mm_sad_epu8(_mm_and_si128(marcas, _mm_set1_epi8(1)), __m128i{});
        const int achados = _mm_cvtsi128_si32(somas) + _mm_extract_epi16(somas, 4);
        if (achados < n) {
            n -= achados;
            continue;
        }
        while (--n > 0) posicoes &= posicoes - 1;
        return i + std::countr_zero(posicoes);
    }
    for (; i < texto.size(); ++i)
        if (dados[i] == caractere && --n == 0) return i;
    return texto.size();
}

struct TPastaATrocar {
    qsizetype Posicao;
    qsizetype Tamanho;
};
using TPastasATrocar = QVarLengthArray<TPastaATrocar, 8>;

// The fields at `indices` (ascending) of the line's field text, which
// starts at `inicio`, that start with the old folder written otherwise than
// the new one: where each one's folder lies. The fields are found in place.
TPastasATrocar PastasATrocar(QStringView linha, qsizetype inicio, const QList<int>& indices,
                             const TTrocaDePasta& troca) {
    TPastasATrocar pastas;
    int campo = 0;  // the field that starts at `inicio`
    for (const int indice : indices) {
        if (indice > campo) {
            inicio = PosicaoDoCaractere(linha, u'|', inicio, indice - campo) + 1;
            campo = indice;
        }
        if (inicio >= linha.size()) break;  // no such field
        const qsizetype fim = PosicaoDoCaractere(linha, u'|', inicio);
        const QStringView valor = linha.mid(inicio, fim - inicio);
        const qsizetype antiga = troca.PastaAntigaNoInicio(valor);
        if (antiga > 0 && valor.left(antiga) != troca.PastaNova()) pastas.append({inicio, antiga});
        inicio = fim + 1;
        campo = indice + 1;
    }
    return pastas;
}

// The line with the folder replaced in the fields at `indices` (ascending)
// of its field text, which starts at `inicio`, as PastasATrocar finds them,
// and `final` after it, made in one piece at its size.
QString TrocarCampos(QStringView linha, qsizetype inicio, const QList<int>& indices,
                     const TTrocaDePasta& troca, QStringView final) {
    const TPastasATrocar pastas = PastasATrocar(linha, inicio, indices, troca);
    const QString& nova = troca.PastaNova();
    qsizetype tamanho = linha.size() + final.size();
    for (const TPastaATrocar& pasta : pastas) tamanho += nova.size() - pasta.Tamanho;
    QString trocada(tamanho, Qt::Uninitialized);
    QChar* saida = trocada.data();
    const auto copiar = [&](QStringView parte) {
        saida = std::copy(parte.begin(), parte.end(), saida);
    };
    qsizetype copiado = 0;
    for (const TPastaATrocar& pasta : pastas) {
        copiar(linha.mid(copiado, pasta.Posicao - copiado));
        copiar(nova);
        copiado = pasta.Posicao + pasta.Tamanho;
    }
    copiar(linha.mid(copiado));
    copiar(final);
    return trocada;
}

// Each "(CR)" back to a line break, in place: the text only shrinks, and
// what lies between brackets is moved as a whole.
void TrocarQuebras(QString& texto) {
    // Most lines hold no break at all: a bracket is looked for before the mark.
    qsizetype parentese = PosicaoDoCaractere(texto, u'(', 0);
    if (parentese == texto.size()) return;
    QChar* const dados = texto.data();
    qsizetype escrito = parentese;
    while (parentese < texto.size()) {
        const bool quebra = QStringView(texto).mid(parentese).startsWith(QuebraNoArquivo);
        const qsizetype depois = parentese + (quebra ? QuebraNoArquivo.size() : 1);
        const qsizetype proximo = PosicaoDoCaractere(texto, u'(', depois);
        if (quebra) {
            dados[escrito++] = u'\r';
            dados[escrito++] = u'\n';
        } else {
            dados[escrito++] = u'(';
        }
        std::copy(dados + depois, dados + proximo, dados + escrito);
        escrito += proximo - depois;
        parentese = proximo;
    }
    texto.truncate(escrito);
}

QString TextoDoSinalizador(bool valor) { return valor ? QStringLiteral("1") : QStringLiteral("0"); }

// Where the line's first "=" is, -1 when it has none.
qsizetype PosicaoDoIgual(QStringView linha) {
    const qsizetype igual = PosicaoDoCaractere(linha, u'=', 0);
    return igual == linha.size() ? -1 : igual;
}

QStringView NomeDaLinha(QStringView linha, qsizetype igual) {
    return igual >= 6 ? linha.mid(6, igual - 6) : linha.mid(6);
}

// The data folder that "%data%\" stands for in the file being read. The
// player reads a project that lies inside a data folder (one a published
// project jumps to) against that folder itself.
QString PastaDeDadosParaLeitura(const QString& arquivo) {
    const QString pasta = paths::folderOf(arquivo);
    if (RegrasDoPrograma.PastaDeDados == TRegraDaPastaDeDados::DoEditor)
        return PastaDeDadosDoEditor(pasta, arquivo);
    if (arquivo.contains(QLatin1String(MarcaDaPastaDeDados), Qt::CaseInsensitive)) return pasta;
    return PastaDeDadosDoPlayer(pasta, arquivo);
}

QString NomeDoTamanhoDeFonte(int pontosPorPolegada) {
    if (pontosPorPolegada == 96) return QStringLiteral("pequeño");
    if (pontosPorPolegada == 120) return QStringLiteral("grande");
    return QStringLiteral("extraño");
}

void AvisarTamanhoDeFonte(int doArquivo, int daTela) {
    const QString texto =
        QStringLiteral(
            "Esta presentación fue construida con las fuentes de tamaño %1.\r"
            "Sin embargo, su computador se configura para mostrar fuentes de\r"
            "tamaño %2. Es posible que esta presentación no se muestre\r"
            "correctamente a menos que su computador usa el mismo tamaño\r"
            "del fuentes usado en esta presentación. Esto puede hacerse a través\r"
            "de las configuraciones de video del Tablero de Controle.")
            .arg(NomeDoTamanhoDeFonte(doArquivo), NomeDoTamanhoDeFonte(daTela));
    ExibirMensagem(TituloDasMensagens, texto, TTipoDeMensagem::Aviso);
}

bool LerCabecalho(QStringView linha) {
    if (linha.compare(Cabecalho, Qt::CaseInsensitive) == 0) return true;
    ExibirMensagem(TituloDasMensagens,
                   QStringLiteral("Esta presentación no fue hecha con Vextrona."),
                   TTipoDeMensagem::Informacao);
    return false;
}

// The version is read before the other fields, so that a newer file whose
// settings line has another shape is still named for what it is.
bool LerVersao(const QStringList& campos, int& versao) {
    const QString principal = campos.value(0);
    const QString secundaria = campos.value(1);
    versao = ConverterTextoEmInteiro(principal + secundaria);
    if (versao <= VersaoDoFormato) return true;
    ExibirMensagem(TituloDasMensagens,
                   QStringLiteral("Esta presentación sólo puede ejecutarse con Vextrona "
                                  "v%1.%2 o superior.")
                       .arg(ConverterTextoEmInteiro(principal))
                       .arg(ConverterTextoEmInteiro(secundaria)),
                   TTipoDeMensagem::Informacao);
    return false;
}

void LerCamposDaConfiguracao(const QStringList& campos, const QString& pastaDeDados,
                             TEstrutPropPrj& projeto) {
    projeto.Largura = ConverterTextoEmInteiro(campos[CfgLargura]);
    projeto.Altura = ConverterTextoEmInteiro(campos[CfgAltura]);
    for (const TSinalizador& sinalizador : Sinalizadores)
        projeto.*sinalizador.Campo = VerificarCampoLigado(campos[sinalizador.Indice]);
    projeto.TituloDaJanela = campos[CfgTitulo].left(TamanhoDoTitulo);
    projeto.EstiloDaJanela = ConverterTextoEmInteiro(campos[CfgEstilo]);
    projeto.ImagemDaJanela =
        SubstituirPastaNoCaminho(campos[CfgImagem], QLatin1String(MarcaDaPastaDeDados),
                                 pastaDeDados)
            .left(TamanhoDaImagem);
    projeto.CorDaJanela = campos[CfgCor].left(TamanhoDaCor);
}

// Keys are compared as the header is, ignoring letter case.
bool TemChave(QStringView linha, const QString& chave) {
    return linha.left(TamanhoDaChave).compare(chave, Qt::CaseInsensitive) == 0;
}

// How a read ended: a foreign or newer file is refused with its own
// message where it is met, any other fault is named as damage by the caller.
enum class TLeitura { Lida, Recusada, Danificada };

TLeitura LerConfiguracao(QStringView linha, TProjetoLido& lido) {
    if (!TemChave(linha, ChaveDaConfiguracao)) return TLeitura::Danificada;
    QStringList campos;
    SepararTexto(linha.mid(TamanhoDaChave).toString(), Separador, campos);
    if (!LerVersao(campos, lido.Versao)) return TLeitura::Recusada;
    if (campos.size() < CamposDaConfiguracao) return TLeitura::Danificada;
    LerCamposDaConfiguracao(campos, lido.PastaDeDados, lido.Projeto);
    if (!TamanhoDaPaginaAceito(lido.Projeto.Largura, lido.Projeto.Altura))
        return TLeitura::Danificada;
    const int doArquivo = ConverterTextoEmInteiro(campos[CfgPontosPorPolegada]);
    const int daTela = platform::screen().pixelsPerInch();
    const bool avisar = !RegrasDoPrograma.AvisosConformeOProjeto || !lido.Projeto.IgnorarAvisos;
    if (doArquivo != daTela && avisar) AvisarTamanhoDeFonte(doArquivo, daTela);
    return TLeitura::Lida;
}

// Only bare names are taken: the line comes from outside, and a name with a
// folder part would reach files beside or above the data folder.
void LerFontes(QStringView linha, QStringList& fontes) {
    QStringList nomes;
    SepararTexto(linha.mid(TamanhoDaChave).toString(), Separador, nomes);
    for (const QString& nome : nomes)
        if (paths::isBareFileName(nome)) fontes.append(nome);
}

// The line as it is held in memory: lines of older files completed,
// data-folder fields expanded, fields each followed by "|", "(CR)" back to
// line breaks.
QString LinhaLida(QStringView linha, qsizetype igual, QStringView nome, int tipo,
                  const TProjetoLido& lido, const TTrocaDePasta& troca) {
    if (igual < 0) return linha.toString();
    QString completa;
    QStringView final;
    if (lido.Versao < VersaoDoFormato) {
        QStringList campos;
        SepararTexto(linha.mid(igual + 1).toString(), Separador, campos);
        CompletarPropriedadesComPadrao(nome.toString(), campos);
        QString juntos;
        JuntarLista(&campos, Separador, juntos);
        completa = linha.left(igual + 1).toString() + juntos;
        linha = completa;
    } else if (linha.size() > igual + 1 && !linha.endsWith(u'|')) {
        // The closing "|" ends the last field and starts none, so the
        // fields are found alike with or without it.
        final = Separador;
    }
    QString lida = TrocarCampos(linha, igual + 1, CamposNaPastaDeDadosDe(tipo), troca, final);
    TrocarQuebras(lida);
    return lida;
}

// Page numbers only mark where a page ends: lookups go by a page's place
// in the page list. The objects' lines follow the protection key when the
// file has one.
bool LerObjetos(ansi::LineReader& linhas, TProjetoLido& lido) {
    QStringView linha;
    bool lida = linhas.next(linha);
    if (lida && TemChave(linha, ChaveDaProtecao)) lida = linhas.next(linha);
    QString pagina;
    QString entrada;
    bool algum = false;
    TTiposDosNomes tipos;
    // The old folder as files write it, which compares at once, where the
    // marker with another separator would be compared character by character.
    const TTrocaDePasta troca(QLatin1String(PrefixoDaPastaDeDados), lido.PastaDeDados);
    for (; lida; lida = linhas.next(linha)) {
        if (EmBranco(linha)) continue;
        const QStringView numero = linha.left(5);
        if (!algum) {
            pagina = numero.toString();
            algum = true;
        } else if (numero != pagina) {
            // A copy at its size; the entry keeps its room for the next page.
            lido.Paginas.append(QStringView(entrada).toString());
            entrada.truncate(0);
            pagina = numero.toString();
        }
        const qsizetype igual = PosicaoDoIgual(linha);
        const QStringView nome = NomeDaLinha(linha, igual);
        entrada.append(nome).append(u';');
        lido.Propriedades.append(LinhaLida(linha, igual, nome, tipos.Tipo(nome), lido, troca));
    }
    if (linhas.failed() || !algum) return false;
    lido.Paginas.append(entrada);
    return true;
}

// The player shows a page larger than the screen in both directions at
// the screen size squared over the page size, when the project allows it.
void AjustarPaginaATela(TProjetoLido& lido) {
    TEstrutPropPrj& projeto = lido.Projeto;
    if (!RegrasDoPrograma.AjustarPaginaATela || !projeto.AjustarATela ||
        projeto.EstiloDaJanela >= 4)
        return;
    const QSize tela = platform::screen().size();
    if (tela.width() >= projeto.Largura || tela.height() >= projeto.Altura) return;
    const auto reduzir = [](int daTela, int daPagina) {
        return static_cast<int>(rtl::round(static_cast<double>(daTela) * daTela / daPagina));
    };
    const int largura = reduzir(tela.width(), projeto.Largura);
    const int altura = reduzir(tela.height(), projeto.Altura);
    if (!RedimensionarObjetos(lido.Propriedades, largura, altura, projeto.Largura, projeto.Altura))
        return;
    projeto.Largura = largura;
    projeto.Altura = altura;
}

// A project's own fonts are offered to this run only: the player must not
// install anything on the machine it plays on.
void RegistrarFontes(const QStringList& fontes, const QString& pastaDeDados) {
    for (const QString& nome : fontes) {
        if (!PastaDeFontes.isEmpty() && QFileInfo(paths::resolve(PastaDeFontes + nome)).isFile())
            continue;
        const QString arquivo = paths::resolve(paths::join(pastaDeDados, nome));
        if (!QFileInfo(arquivo).isFile() || FontesRegistradas.contains(arquivo)) continue;
        if (QFontDatabase::addApplicationFont(arquivo) >= 0) FontesRegistradas.insert(arquivo);
    }
}

TLeitura LerProjeto(const QString& arquivo, TProjetoLido& lido) {
    ansi::LineReader linhas(arquivo);
    QStringView linha;
    if (!linhas.next(linha) && linhas.failed()) return TLeitura::Danificada;
    if (!LerCabecalho(linha)) return TLeitura::Recusada;
    lido.PastaDeDados = PastaDeDadosParaLeitura(arquivo);
    // The settings are read once the fonts line is known to follow them.
    if (!linhas.next(linha)) return TLeitura::Danificada;
    const QString configuracao = linha.toString();
    if (!linhas.next(linha)) return TLeitura::Danificada;
    if (const TLeitura configurada = LerConfiguracao(configuracao, lido);
        configurada != TLeitura::Lida)
        return configurada;
    if (!TemChave(linha, ChaveDasFontes)) return TLeitura::Danificada;
    LerFontes(linha, lido.Fontes);
    if (!LerObjetos(linhas, lido)) return TLeitura::Danificada;
    AjustarPaginaATela(lido);
    return TLeitura::Lida;
}

// Whoever opens a project, and wherever the fault lies, the user hears
// why nothing was opened.
void AvisarProjetoDanificado(const QString& arquivo) {
    ExibirMensagem(QStringLiteral("Error"),
                   QStringLiteral("La presentación %1 está dañada o no puede leerse.")
                       .arg(paths::fileName(arquivo)),
                   TTipoDeMensagem::Erro);
}

// Drops the lines of a table no longer held by anyone else. Each line's
// memory is met cold, and freeing one looks at the lines that follow it in
// memory: lines a few places on are fetched ahead, so that the frees do not
// wait on the memory one after the other.
void LiberarLinhas(QStringList& linhas) {
    if (!linhas.isDetached()) return;
    constexpr qsizetype Adiante = 8;
    QString* const dados = linhas.data();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (i + Adiante < linhas.size())
            _mm_prefetch(reinterpret_cast<const char*>(dados[i + Adiante].data_ptr().d_ptr()),
                         _MM_HINT_T0);
        dados[i] = QString();
    }
}

void AdotarProjeto(TProjetoLido& lido) {
    RegistrarFontes(lido.Fontes, lido.PastaDeDados);
    Modelo.Documento.PropriedadesDoProjeto = lido.Projeto;
    // The list read is kept so that saving the project writes it back: the
    // font files travel with the project and must survive an open and save.
    JuntarLista(&lido.Fontes, Separador, Modelo.Documento.PropriedadesDoProjeto.ArquivosDeFontes);
    Modelo.Documento.ListaDePaginas.swap(lido.Paginas);
    Modelo.Documento.ListaDePropriedades.swap(lido.Propriedades);
    LiberarLinhas(lido.Propriedades);
    Modelo.Vista.LarguraDaPagina = lido.Projeto.Largura;
    Modelo.Vista.AlturaDaPagina = lido.Projeto.Altura;
    DimensionarImagemDaPagina(Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina);
    Modelo.Vista.PaginaAtual = 0;
    PreencherTabelasDePropriedades();
}

// --- writing ---------------------------------------------------------------

// No text may break the line it is written on: line breaks of any kind
// become "(CR)". Each of the replacements is written in place of the piece
// of the line it covers.
void GravarLinha(ansi::TextFileWriter& saida, QStringView linha,
                 std::span<const ansi::TextFileWriter::Replacement> trocas = {}) {
    saida.write(linha, QuebraNoArquivo, trocas);
    saida.endLine();
}

// The shaped-window picture is expected in the data folder.
QString ImagemGravada(const QString& imagem, const QString& pastaDeDados) {
    const QString prefixo = QLatin1String(PrefixoDaPastaDeDados);
    if (QFileInfo(paths::resolve(imagem)).isFile()) return MudarPastaDoArquivo(imagem, prefixo);
    return SubstituirPastaNoCaminho(imagem, pastaDeDados, prefixo);
}

QString LinhaDeConfiguracao(const QString& pastaDeDados) {
    const TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    QStringList campos(CamposDaConfiguracao);
    campos[0] = QString::number(VersaoPrincipalDoFormato);
    campos[1] = QString::number(VersaoSecundariaDoFormato);
    campos[CfgPontosPorPolegada] = QString::number(platform::screen().pixelsPerInch());
    campos[CfgLargura] = QString::number(projeto.Largura);
    campos[CfgAltura] = QString::number(projeto.Altura);
    for (const TSinalizador& sinalizador : Sinalizadores)
        campos[sinalizador.Indice] = TextoDoSinalizador(projeto.*sinalizador.Campo);
    campos[CfgReservado] = QStringLiteral("0");
    campos[CfgTitulo] = SemSeparadorDeCampos(projeto.TituloDaJanela);
    campos[CfgEstilo] = QString::number(projeto.EstiloDaJanela);
    campos[CfgImagem] = SemSeparadorDeCampos(ImagemGravada(projeto.ImagemDaJanela, pastaDeDados));
    campos[CfgCor] = SemSeparadorDeCampos(projeto.CorDaJanela);
    QString juntos;
    JuntarLista(&campos, Separador, juntos);
    return ChaveDaConfiguracao + juntos;
}

// What a save writes every object line with. The new folder, the data
// folder's token, holds no line break: its bytes are made once.
struct TGravacaoDeObjetos {
    explicit TGravacaoDeObjetos(const QString& pastaDeDados)
        : Troca(pastaDeDados, QLatin1String(PrefixoDaPastaDeDados)),
          PastaNova(ansi::encode(Troca.PastaNova())) {}
    const TTrocaDePasta Troca;
    const QByteArray PastaNova;
    TTiposDosNomes Tipos;
};

// The object line as the file holds it, written in one piece: each
// data-folder field, which the kind its name gives says, that starts with
// the old folder gets the new one in its place.
void GravarLinhaDeObjeto(ansi::TextFileWriter& saida, QStringView linha,
                         TGravacaoDeObjetos& gravacao) {
    QVarLengthArray<ansi::TextFileWriter::Replacement, 8> trocas;
    const qsizetype igual = PosicaoDoIgual(linha);
    if (igual >= 0) {
        const int tipo = gravacao.Tipos.Tipo(NomeDaLinha(linha, igual));
        for (const TPastaATrocar& pasta :
             PastasATrocar(linha, igual + 1, CamposNaPastaDeDadosDe(tipo), gravacao.Troca))
            trocas.append({pasta.Posicao, pasta.Tamanho, gravacao.PastaNova});
    }
    GravarLinha(saida, linha, trocas);
}

// --- fonts of a publication --------------------------------------------------

// The families the objects name, each once (letter case ignored), in page
// and drawing order.
QStringList FamiliasUsadas() {
    QStringList familias;
    QSet<QString> vistas;
    QStringList nomes;
    for (int pagina = 0; pagina < Modelo.Documento.ListaDePaginas.size(); ++pagina) {
        SepararTexto(Modelo.Documento.ListaDePaginas[pagina], QStringLiteral(";"), nomes);
        for (const QString& nome : nomes) {
            const int campo = CampoDaFonte(ObterTipoDoObjeto(nome));
            if (campo < 0) continue;
            const std::optional<TCamposDoObjeto> objeto = LerObjeto(pagina, nome);
            if (!objeto) continue;
            const QString familia = objeto->Campo(campo);
            // A blank family would match every installed font.
            if (EmBranco(familia) || vistas.contains(familia.toLower())) continue;
            vistas.insert(familia.toLower());
            familias.append(familia);
        }
    }
    return familias;
}

QString ChaveDasFontesInstaladas() {
    return ObterPlataformaDoWindows() == 1
               ? QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Fonts")
               : QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
}

// Every installed title that contains a family name gives its file once.
QString ArquivosDasFamilias(const QStringList& familias) {
    const QString chave = ChaveDasFontesInstaladas();
    const auto raiz = platform::RegistryRoot::LocalMachine;
    QStringList titulos;
    QString arquivos;
    if (platform::listRegistryValues(raiz, chave, titulos) != platform::RegistryOk) return arquivos;
    for (const QString& familia : familias) {
        for (qsizetype i = 0; i < titulos.size();) {
            if (!titulos[i].contains(familia, Qt::CaseInsensitive)) {
                ++i;
                continue;
            }
            platform::RegistryValue valor;
            if (platform::readRegistryValue(raiz, chave, titulos[i], valor) != platform::RegistryOk)
                return arquivos;
            arquivos += paths::fileName(valor.text) + Separador;
            titulos.removeAt(i);
        }
    }
    return arquivos;
}

}  // namespace

bool CarregarProjeto(const QString& arquivo) {
    platform::BusyCursor ampulheta;
    TProjetoLido lido;
    lido.Projeto = Modelo.Documento.PropriedadesDoProjeto;
    const TLeitura leitura = LerProjeto(arquivo, lido);
    if (leitura == TLeitura::Danificada) AvisarProjetoDanificado(arquivo);
    if (leitura != TLeitura::Lida) return false;
    AdotarProjeto(lido);
    return true;
}

bool SalvarProjeto(const QString& arquivo, const QString& pastaDoProjeto) {
    platform::BusyCursor ampulheta;
    const QString pastaDeDados = PastaDeDadosDoEditor(pastaDoProjeto, arquivo);
    const QStringList& tabela = Modelo.Documento.ListaDePropriedades;
    ansi::TextFileWriter saida(arquivo);
    GravarLinha(saida, Cabecalho);
    GravarLinha(saida, LinhaDeConfiguracao(pastaDeDados));
    GravarLinha(saida, ChaveDasFontes + Modelo.Documento.PropriedadesDoProjeto.ArquivosDeFontes);
    // A first object line that reads as the protection key (a damaged one)
    // would be skipped when the file is read again; a blank line before it,
    // which the reader passes over, keeps it an object line.
    if (!tabela.isEmpty() && TemChave(tabela.front(), ChaveDaProtecao)) saida.endLine();
    TGravacaoDeObjetos gravacao(pastaDeDados);
    for (const QString& linha : tabela) GravarLinhaDeObjeto(saida, linha, gravacao);
    return saida.commit();
}

QString SemSeparadorDeCampos(QString texto) { return texto.replace(u'|', u'!'); }

void CompletarPropriedadesComPadrao(const QString& nome, QStringList& campos) {
    const QStringList& padrao = CamposPadraoDoTipo(ObterTipoDoObjeto(nome));
    for (qsizetype i = campos.size(); i < padrao.size(); ++i) campos.append(padrao[i]);
}

void ColetarFontesDoProjeto() {
    TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    projeto.ArquivosDeFontes.clear();
    projeto.FamiliasDeFontes.clear();
    const QStringList familias = FamiliasUsadas();
    for (const QString& familia : familias) projeto.FamiliasDeFontes += familia + Separador;
    projeto.ArquivosDeFontes = ArquivosDasFamilias(familias).toLower();
}
