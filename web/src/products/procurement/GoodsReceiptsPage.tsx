import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Badge } from "../../foundation/ui/Badge";
import { QueryView } from "../../foundation/ui/QueryView";
import { receiptsQuery } from "../api/procurement";
import { ReceiveGoodsModal } from "./ReceiveGoodsModal";

/** The goods receipts at /procurement/goods-receipts. */
export function GoodsReceiptsPage() {
  const { t } = useTranslation();
  const list = useQuery(receiptsQuery());
  const [receiving, setReceiving] = useState(false);
  return (
    <div className="container-fluid py-3">
      <div className="d-flex align-items-center mb-3">
        <h1 className="h4 mb-0 me-auto">{t("label.goods_receipts", "Goods receipts")}</h1>
        <button type="button" className="btn btn-sm btn-primary" onClick={() => setReceiving(true)}>
          {t("label.receive_goods_button", "+ Receive goods")}
        </button>
      </div>
      <QueryView query={list}>
        {(receipts) => (
          <table className="table align-middle">
            <thead>
              <tr>
                <th>{t("label.date", "Date")}</th>
                <th>{t("label.purchase_order", "Purchase order")}</th>
                <th>{t("label.lines", "Lines")}</th>
                <th>{t("label.status", "Status")}</th>
              </tr>
            </thead>
            <tbody>
              {receipts.length === 0 ? (
                <tr>
                  <td colSpan={4} className="text-muted">
                    {t("label.no_goods_receipts_yet", "No goods receipts yet.")}
                  </td>
                </tr>
              ) : null}
              {receipts.map((receipt) => (
                <tr key={receipt.id}>
                  <td>{receipt.dateReceived ?? "—"}</td>
                  <td>{receipt.purchaseOrderNumber ?? "—"}</td>
                  <td>{receipt.lineCount}</td>
                  <td>
                    <Badge tone="success">{receipt.status}</Badge>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </QueryView>
      {receiving ? <ReceiveGoodsModal onClose={() => setReceiving(false)} /> : null}
    </div>
  );
}
