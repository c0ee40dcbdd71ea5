#pragma once

#include <algorithm>
#include <vector>

#include <QAbstractListModel>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/runtime/Component.h"

/// What a view sees of a list.
class ListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    explicit ListModel(QObject* owner);

    int count() const { return rowCount(); }

Q_SIGNALS:
    void countChanged();
};

/// A list of plain rows. `Row` is a struct listed with BOOST_DESCRIBE_STRUCT; a delegate takes its fields as required
/// properties.
template <class Row>
class RowList : public ListModel {
    using Fields = boost::describe::describe_members<Row, boost::describe::mod_public>;

public:
    using ListModel::ListModel;

    const std::vector<Row>& Rows() const { return m_Rows; }
    /// The row that a view names by its index; null when the list no longer has it.
    const Row* At(int index) const { return index >= 0 && index < count() ? &m_Rows[index] : nullptr; }

    /// Tells the view only what changed, so it keeps its place and its delegates. Cheap enough for every frame.
    void Set(std::vector<Row> rows) {
        const int before = count();
        const int after = int(rows.size());
        if (after < before) {
            beginRemoveRows({}, after, before - 1);
            m_Rows.erase(m_Rows.begin() + after, m_Rows.end());
            endRemoveRows();
        }
        int first = -1;
        int last = -1;
        for (int i = 0; i < std::min(before, after); ++i) {
            if (boost::describe::operators::operator==(m_Rows[i], rows[i])) continue;
            m_Rows[i] = std::move(rows[i]);
            if (first < 0) first = i;
            last = i;
        }
        if (first >= 0) Q_EMIT dataChanged(index(first), index(last));
        if (after > before) {
            beginInsertRows({}, before, after - 1);
            std::move(rows.begin() + before, rows.end(), std::back_inserter(m_Rows));
            endInsertRows();
        }
    }

    int rowCount(const QModelIndex& = {}) const override { return int(m_Rows.size()); }

    QVariant data(const QModelIndex& index, int role) const override {
        QVariant value;
        int fieldRole = Qt::UserRole;
        boost::mp11::mp_for_each<Fields>([&](auto field) {
            if (fieldRole++ == role && At(index.row())) value = QVariant::fromValue(m_Rows[index.row()].*field.pointer);
        });
        return value;
    }

    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        boost::mp11::mp_for_each<Fields>(
            [&](auto field) { names.insert(Qt::UserRole + int(names.size()), field.name); });
        return names;
    }

private:
    std::vector<Row> m_Rows;
};

/// A list of child components, for tiles with a life of their own. A delegate takes each as its `logic`.
template <class T>
class ComponentList : public ListModel {
public:
    explicit ComponentList(Component* owner) : ListModel(owner), m_Owner(*owner) {}

    const std::vector<T*>& Items() const { return m_Items; }

    template <class Kind = T, class... Args>
    Kind& Add(Args&&... args) {
        return Insert<Kind>(count(), std::forward<Args>(args)...);
    }

    template <class Kind = T, class... Args>
    Kind& Insert(int row, Args&&... args) {
        Kind& item = m_Owner.Add<Kind>(std::forward<Args>(args)...);
        beginInsertRows({}, row, row);
        m_Items.insert(m_Items.begin() + row, &item);
        endInsertRows();
        return item;
    }

    void Remove(T& item) {
        const int row = int(std::ranges::find(m_Items, &item) - m_Items.begin());
        Q_ASSERT(row < count());
        beginRemoveRows({}, row, row);
        m_Items.erase(m_Items.begin() + row);
        endRemoveRows();
        item.DestroyShownRow();
    }

    void Clear() {
        while (!m_Items.empty()) Remove(*m_Items.back());
    }

    int rowCount(const QModelIndex& = {}) const override { return int(m_Items.size()); }

    QVariant data(const QModelIndex& index, int) const override {
        return index.isValid() ? QVariant::fromValue<QObject*>(m_Items.at(index.row())) : QVariant();
    }

    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "logic"}}; }

private:
    Component& m_Owner;
    std::vector<T*> m_Items;
};
