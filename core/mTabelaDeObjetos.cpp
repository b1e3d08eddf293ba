#include "core/mTabelaDeObjetos.h"

#include <QChar>
#include <QStringView>
#include <optional>
#include <utility>

namespace {

// The key folded code point by code point, as a comparison ignoring case
// folds both sides, so that two keys equal ignoring case fold to one text.
QString Dobrada(QStringView chave) {
    QString dobrada(chave.size(), Qt::Uninitialized);
    char16_t* saida = reinterpret_cast<char16_t*>(dobrada.data());
    for (qsizetype i = 0; i < chave.size(); ++i) {
        const char16_t c = chave[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < chave.size() && chave[i + 1].isLowSurrogate()) {
            const char32_t dobrado =
                QChar::toCaseFolded(QChar::surrogateToUcs4(c, chave[i + 1].unicode()));
            saida[i] = QChar::highSurrogate(dobrado);
            saida[++i] = QChar::lowSurrogate(dobrado);
        } else if (c < 0x80) {
            saida[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        } else {
            saida[i] = char16_t(QChar::toCaseFolded(char32_t(c)));
        }
    }
    return dobrada;
}

// The folded key of a line; nothing for a line without "=", which no key
// finds.
std::optional<QString> ChaveDaLinha(const QString& linha) {
    const qsizetype igual = linha.indexOf(u'=');
    if (igual < 0) return std::nullopt;
    return Dobrada(QStringView(linha).left(igual));
}

bool MesmaChave(const QString& a, const QString& b) {
    const qsizetype igualEmA = a.indexOf(u'='), igualEmB = b.indexOf(u'=');
    if (igualEmA < 0 || igualEmB < 0) return igualEmA == igualEmB;
    return QStringView(a).left(igualEmA).compare(QStringView(b).left(igualEmB),
                                                 Qt::CaseInsensitive) == 0;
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
    const auto achada = indice_.constFind(Dobrada(chave));
    return achada == indice_.cend() ? -1 : achada->Primeira;
}

void TTabelaDeObjetos::append(const QString& linha) {
    linhas_.append(linha);
    Registrar(linhas_.size() - 1);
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
}

void TTabelaDeObjetos::removeAt(qsizetype linha) {
    Esquecer(linha);
    linhas_.removeAt(linha);
    Deslocar(linha + 1, -1);
}

void TTabelaDeObjetos::replace(qsizetype linha, const QString& texto) {
    // Fields written back under the same key leave the index as it is.
    const bool mesmaChave = MesmaChave(linhas_[linha], texto);
    if (!mesmaChave) Esquecer(linha);
    linhas_.replace(linha, texto);
    if (!mesmaChave) Registrar(linha);
}

void TTabelaDeObjetos::clear() {
    linhas_.clear();
    indice_.clear();
}

void TTabelaDeObjetos::swap(TTabelaDeObjetos& outra) noexcept {
    linhas_.swap(outra.linhas_);
    indice_.swap(outra.indice_);
}

void TTabelaDeObjetos::swap(QStringList& linhas) {
    linhas_.swap(linhas);
    Indexar();
}

void TTabelaDeObjetos::Indexar() {
    indice_.clear();
    indice_.reserve(linhas_.size());
    for (qsizetype i = 0; i < linhas_.size(); ++i) Registrar(i);
}

void TTabelaDeObjetos::Registrar(qsizetype linha) {
    std::optional<QString> chave = ChaveDaLinha(linhas_[linha]);
    if (!chave) return;
    TLinhasDaChave& daChave = indice_[std::move(*chave)];
    if (daChave.Quantidade++ == 0 || linha < daChave.Primeira) daChave.Primeira = linha;
}

void TTabelaDeObjetos::Esquecer(qsizetype linha) {
    const std::optional<QString> chave = ChaveDaLinha(linhas_[linha]);
    if (!chave) return;
    const auto daChave = indice_.find(*chave);
    if (daChave == indice_.end()) return;
    if (--daChave->Quantidade == 0)
        indice_.erase(daChave);
    else if (daChave->Primeira == linha)
        daChave->Primeira = SeguinteDaChave(*chave, linha);
}

void TTabelaDeObjetos::Deslocar(qsizetype aPartirDe, qsizetype deslocamento) {
    for (TLinhasDaChave& daChave : indice_)
        if (daChave.Primeira >= aPartirDe) daChave.Primeira += deslocamento;
}

// The next line after the given one with the same folded key; only asked
// while the key has another line, so there is one.
qsizetype TTabelaDeObjetos::SeguinteDaChave(const QString& chave, qsizetype linha) const {
    for (qsizetype i = linha + 1; i < linhas_.size(); ++i)
        if (ChaveDaLinha(linhas_[i]) == chave) return i;
    return linha;
}
