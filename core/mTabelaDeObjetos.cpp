#include "core/mTabelaDeObjetos.h"

#include "core/mPagina.h"
#include "support/fStrlib.h"

#include <QChar>
#include <QStringView>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

// A line's key, the text before its first "="; nothing for a line without
// one, which no key finds.
std::optional<QStringView> ChaveDaLinha(const QString& linha) {
    const qsizetype igual = linha.indexOf(u'=');
    if (igual < 0) return std::nullopt;
    return QStringView(linha).left(igual);
}

// The key folded code point by code point, as a comparison ignoring case
// folds both sides, so that keys equal ignoring case hash alike.
uint32_t HashDaChave(QStringView chave) {
    uint32_t hash = 2166136261u;
    const auto misturar = [&hash](char16_t c) { hash = (hash ^ c) * 16777619u; };
    for (qsizetype i = 0; i < chave.size(); ++i) {
        const char16_t c = chave[i].unicode();
        if (c < 0x80) {
            misturar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < chave.size() &&
                   chave[i + 1].isLowSurrogate()) {
            const char32_t dobrado =
                QChar::toCaseFolded(QChar::surrogateToUcs4(c, chave[++i].unicode()));
            misturar(QChar::highSurrogate(dobrado));
            misturar(QChar::lowSurrogate(dobrado));
        } else {
            misturar(char16_t(QChar::toCaseFolded(char32_t(c))));
        }
    }
    return hash;
}

bool MesmaChave(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Whether a key is a page's own ("00003:slide"): told by its end, as every
// line of a load asks.
bool ChaveDePagina(const std::optional<QStringView>& chave) {
    static const QString FimDaChave = u':' + NomeDaPagina;
    return chave && chave->endsWith(FimDaChave, Qt::CaseInsensitive);
}

// A page's own line, of that key, whose transition is set.
bool PaginaComTransicao(const QString& linha, const std::optional<QStringView>& chave) {
    return ChaveDePagina(chave) &&
           ConverterTextoEmInteiro(CampoDaLinha(linha, CampoSlide::Transicao).toString()) > 0;
}

bool MesmaChave(const std::optional<QStringView>& a, const std::optional<QStringView>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return MesmaChave(*a, *b);
}

}  // namespace

TTabelaDeObjetos::TTabelaDeObjetos(QStringList linhas) : linhas_(std::move(linhas)) { Indexar(); }

TTabelaDeObjetos& TTabelaDeObjetos::operator=(QStringList linhas) {
    linhas_ = std::move(linhas);
    Indexar();
    return *this;
}

qsizetype TTabelaDeObjetos::LinhaDaChave(const QString& chave) const {
    // A key holding "=" runs into a line's fields, where no index reaches.
    if (chave.contains(u'=')) {
        const QString inicio = chave + u'=';
        for (qsizetype i = 0; i < linhas_.size(); ++i)
            if (linhas_[i].startsWith(inicio, Qt::CaseInsensitive)) return i;
        return -1;
    }
    if (entradas_.isEmpty()) return -1;
    const uint32_t hash = HashDaChave(chave);
    const qsizetype mascara = entradas_.size() - 1;
    qsizetype achada = -1;
    for (qsizetype i = hash & mascara;; i = (i + 1) & mascara) {
        const TEntrada& entrada = entradas_[i];
        if (entrada.Linha == Vazia) return achada;
        if (entrada.Linha < 0 || entrada.Hash != hash) continue;
        if (achada >= 0 && entrada.Linha > achada) continue;
        if (MesmaChave(ChaveDaLinha(linhas_[entrada.Linha]), chave)) achada = entrada.Linha;
    }
}

void TTabelaDeObjetos::append(const QString& linha) {
    linhas_.append(linha);
    Registrar(linhas_.size() - 1);
    Contar(linha, 1);
}

TTabelaDeObjetos& TTabelaDeObjetos::operator+=(const QStringList& linhas) {
    linhas_.reserve(linhas_.size() + linhas.size());
    for (const QString& linha : linhas) append(linha);
    return *this;
}

void TTabelaDeObjetos::insert(qsizetype linha, const QString& texto) {
    if (linha == linhas_.size()) return append(texto);
    Deslocar(linha, 1);
    linhas_.insert(linha, texto);
    Registrar(linha);
    Contar(texto, 1);
}

void TTabelaDeObjetos::removeAt(qsizetype linha) {
    Esquecer(linha);
    Contar(linhas_[linha], -1);
    linhas_.removeAt(linha);
    Deslocar(linha + 1, -1);
}

void TTabelaDeObjetos::replace(qsizetype linha, const QString& texto) {
    // Fields written back under the same key leave the index as it is.
    const std::optional<QStringView> nova = ChaveDaLinha(texto);
    const bool mesmaChave = MesmaChave(ChaveDaLinha(linhas_[linha]), nova);
    // Fields written back to a line other than a page's change no count.
    const bool contaMuda = !mesmaChave || ChaveDePagina(nova);
    if (!mesmaChave) Esquecer(linha);
    if (contaMuda) Contar(linhas_[linha], -1);
    linhas_.replace(linha, texto);
    if (contaMuda) Contar(texto, 1);
    if (!mesmaChave) Registrar(linha);
}

void TTabelaDeObjetos::clear() {
    linhas_.clear();
    entradas_.clear();
    ocupadas_ = 0;
    paginasComTransicao_ = 0;
}

void TTabelaDeObjetos::swap(TTabelaDeObjetos& outra) noexcept {
    linhas_.swap(outra.linhas_);
    entradas_.swap(outra.entradas_);
    std::swap(ocupadas_, outra.ocupadas_);
    std::swap(paginasComTransicao_, outra.paginasComTransicao_);
}

void TTabelaDeObjetos::swap(QStringList& linhas) {
    linhas_.swap(linhas);
    Indexar();
}

void TTabelaDeObjetos::Indexar() {
    qsizetype capacidade = 16;
    while (capacidade < 2 * (linhas_.size() + 1)) capacidade *= 2;
    entradas_ = QList<TEntrada>(capacidade);
    ocupadas_ = 0;
    paginasComTransicao_ = 0;
    for (qsizetype i = 0; i < linhas_.size(); ++i) {
        const std::optional<QStringView> chave = ChaveDaLinha(linhas_[i]);
        if (!chave) continue;
        Registrar(i, *chave);
        paginasComTransicao_ += PaginaComTransicao(linhas_[i], chave);
    }
}

void TTabelaDeObjetos::Contar(const QString& linha, int sinal) {
    if (PaginaComTransicao(linha, ChaveDaLinha(linha))) paginasComTransicao_ += sinal;
}

void TTabelaDeObjetos::Registrar(qsizetype linha) {
    const std::optional<QStringView> chave = ChaveDaLinha(linhas_[linha]);
    if (chave) Registrar(linha, *chave);
}

void TTabelaDeObjetos::Registrar(qsizetype linha, QStringView chave) {
    if (2 * (ocupadas_ + 1) > entradas_.size()) Redimensionar();
    Inserir(HashDaChave(chave), int(linha));
}

void TTabelaDeObjetos::Esquecer(qsizetype linha) {
    const std::optional<QStringView> chave = ChaveDaLinha(linhas_[linha]);
    if (!chave) return;
    const qsizetype mascara = entradas_.size() - 1;
    for (qsizetype i = HashDaChave(*chave) & mascara; entradas_[i].Linha != Vazia;
         i = (i + 1) & mascara) {
        if (entradas_[i].Linha != linha) continue;
        entradas_[i].Linha = Retirada;
        return;
    }
}

void TTabelaDeObjetos::Deslocar(qsizetype aPartirDe, qsizetype deslocamento) {
    for (TEntrada& entrada : entradas_)
        if (entrada.Linha >= aPartirDe) entrada.Linha += int(deslocamento);
}

void TTabelaDeObjetos::Inserir(uint32_t hash, int linha) {
    const qsizetype mascara = entradas_.size() - 1;
    qsizetype i = hash & mascara;
    while (entradas_[i].Linha >= 0) i = (i + 1) & mascara;
    if (entradas_[i].Linha == Vazia) ++ocupadas_;
    entradas_[i] = {hash, linha};
}

// Room for as many lines again as are indexed; retired entries are left
// behind.
void TTabelaDeObjetos::Redimensionar() {
    const qsizetype vivas =
        std::count_if(entradas_.cbegin(), entradas_.cend(),
                      [](const TEntrada& entrada) { return entrada.Linha >= 0; });
    qsizetype capacidade = 16;
    while (capacidade < 4 * (vivas + 1)) capacidade *= 2;
    const QList<TEntrada> anteriores = std::exchange(entradas_, QList<TEntrada>(capacidade));
    ocupadas_ = 0;
    for (const TEntrada& entrada : anteriores)
        if (entrada.Linha >= 0) Inserir(entrada.Hash, entrada.Linha);
}

QStringView CampoDaLinha(const QString& linha, int indice) {
    QStringView resto = QStringView(linha).mid(linha.indexOf(u'=') + 1);
    for (int i = 0; i < indice; ++i) {
        const qsizetype barra = resto.indexOf(u'|');
        if (barra < 0) return {};
        resto = resto.mid(barra + 1);
    }
    return resto.left(resto.indexOf(u'|'));
}
