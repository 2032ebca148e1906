/*
 * Serves a Qt table view with rows held outside the model: counts and cells are fetched on
 * request, and a listener kept for the model's lifetime resets it when they change.
 */
#include "cyclic_table_model.h"

#include "render/cyclic_data.h"

namespace Data = Render::CyclicData;

CyclicTableModel::CyclicTableModel(QObject *parent) : QAbstractTableModel(parent)
{
    Data::setListener(this, [this] { rebuilt(); });
}

CyclicTableModel::~CyclicTableModel()
{
    Data::removeListener(this);
}

int CyclicTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and a flat table's cells have no children.
    return parent.isValid() ? 0 : Data::rowCount();
}

int CyclicTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant CyclicTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    return Data::cell(index.row(), index.column());
}

QString CyclicTableModel::text() const
{
    return Data::text();
}

void CyclicTableModel::rebuilt()
{
    beginResetModel();
    endResetModel();
}
