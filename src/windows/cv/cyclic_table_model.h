// The cyclic voltammetry data table as a list model: it reads the rows the
// drawing leaves (Render::CyclicData) when asked for them, so tens of
// thousands of rows cost nothing until they are scrolled into view.
#pragma once

#include <QAbstractTableModel>

class CyclicTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CyclicTableModel(QObject *parent = nullptr);
    ~CyclicTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Every cell at once, as the keep record copies it.
    QString text() const;

private:
    // The drawing has rebuilt the table.
    void rebuilt();
};
