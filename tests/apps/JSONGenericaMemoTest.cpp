/*
 * Feeds pLoadJSONGenerica a JSON array split over two memo lines and expects one dataset record
 * per element.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "apps/JSONGenericaMemo.h"
#include "platform/dataset/ClientDataSet.h"

using namespace zefra;

TEST(JSONGenericaMemo, ReadsTheMemosWholeText) {
    QPlainTextEdit memo;
    memo.setPlainText(QStringLiteral("[1,\n2]"));
    TClientDataSet ds;
    EXPECT_EQ(pLoadJSONGenerica(memo, ds).lines(), (QStringList{"[1]=1", "[2]=2"}));
    EXPECT_EQ(ds.RecordCount(), 2);
}
