#pragma once
// The object table: the project's property lines, in their stored order,
// with an index that finds a line by its key without reading the lines
// before it. The lines change only through this class, so the index follows
// every change and no caller can change one without the other. It keeps the
// names of the string list it stands in for, so that it reads like one.
//
// A line's key is its text before the first "=" ("00002:texto0003"). Keys
// compare ignoring case, and of two lines with one key the first counts,
// as a scan from the top finds it.
//
// The index is built when the whole table is replaced and kept up to date
// by every change of a line; copies share it with the lines. So is the count
// of the page lines that turn with a transition.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

class TTabelaDeObjetos {
public:
    using const_iterator = QStringList::const_iterator;
    using value_type = QString;

    TTabelaDeObjetos() = default;
    explicit TTabelaDeObjetos(QStringList linhas);
    TTabelaDeObjetos& operator=(QStringList linhas);

    // The lines as they stand.
    const QStringList& Linhas() const { return linhas_; }
    operator const QStringList&() const { return linhas_; }
    qsizetype size() const { return linhas_.size(); }
    bool isEmpty() const { return linhas_.isEmpty(); }
    const QString& operator[](qsizetype linha) const { return linhas_[linha]; }
    QString value(qsizetype linha) const { return linhas_.value(linha); }
    const QString& front() const { return linhas_.front(); }
    const QString& last() const { return linhas_.last(); }
    const_iterator begin() const { return linhas_.cbegin(); }
    const_iterator end() const { return linhas_.cend(); }

    // The first line that begins with the key and "=" (ignoring case); -1
    // when none does.
    qsizetype LinhaDaChave(const QString& chave) const;
    // The page lines ("slide") whose transition field is above 0, so that
    // whether the project has a transition is known without reading every
    // page. A page line that no page reads (one held twice, or of a page
    // past the last) counts too.
    qsizetype PaginasComTransicao() const { return paginasComTransicao_; }

    void append(const QString& linha);
    TTabelaDeObjetos& operator+=(const QStringList& linhas);
    void insert(qsizetype linha, const QString& texto);
    void removeAt(qsizetype linha);
    void replace(qsizetype linha, const QString& texto);
    void clear();
    void swap(TTabelaDeObjetos& outra) noexcept;
    // Takes the lines and gives back the ones it held.
    void swap(QStringList& linhas);

    friend bool operator==(const TTabelaDeObjetos& a, const TTabelaDeObjetos& b) {
        return a.linhas_ == b.linhas_;
    }
    friend bool operator==(const TTabelaDeObjetos& a, const QStringList& b) {
        return a.linhas_ == b;
    }

private:
    // One line in the index: the hash of its folded key and its place. The
    // index is an open-addressed table at most half full, so a search
    // always meets an empty entry.
    struct TEntrada {
        uint32_t Hash = 0;
        int Linha = Vazia;
    };
    static constexpr int Vazia = -1, Retirada = -2;

    void Indexar();
    // Takes the line into the count of pages with a transition (sinal 1) or
    // out of it (sinal -1).
    void Contar(const QString& linha, int sinal);
    void Registrar(qsizetype linha);
    void Registrar(qsizetype linha, QStringView chave);
    void Esquecer(qsizetype linha);
    void Deslocar(qsizetype aPartirDe, qsizetype deslocamento);
    void Inserir(uint32_t hash, int linha);
    void Redimensionar();

    QStringList linhas_;
    QList<TEntrada> entradas_;
    qsizetype ocupadas_ = 0;  // entries in use or retired
    qsizetype paginasComTransicao_ = 0;
};

// Field `indice` of a line: the text after its "=" between the indice-th
// "|" and the next; empty past its last field.
QStringView CampoDaLinha(const QString& linha, int indice);
