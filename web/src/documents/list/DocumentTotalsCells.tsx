import { useQuery } from "@tanstack/react-query";
import { documentTotalsQueryOptions, type DocumentTotals } from "../api/documentList";
import { formatDocumentMoney } from "../model/documentFormat";
import { documentTotalsQuery, type DocumentListSearch } from "./documentListRequest";

export type DocumentTotalsCellsProps = {
  type: string;
  search: DocumentListSearch;
  scopeFields: string[];
  visibleKeys: string[];
};

const summed: Partial<Record<string, keyof DocumentTotals>> = {
  amountSubtotal: "amountSubtotal",
  amountTax: "amountTax",
  amountTotal: "amountTotal",
  amountPendingPayment: "amountPendingPayment",
};

/** The totals row's cells; it asks for the totals only while the row is shown. */
export function DocumentTotalsCells({ type, search, scopeFields, visibleKeys }: DocumentTotalsCellsProps) {
  const totals = useQuery(
    documentTotalsQueryOptions(type, documentTotalsQuery(type, search, scopeFields), true),
  );
  const data = totals.data;
  return (
    <>
      {visibleKeys.map((key) => {
        const field = summed[key];
        const className = key.startsWith("amount") ? "text-end fw-semibold" : "fw-semibold";
        let content = "";
        if (key === "documentNumber") content = data ? `Σ ${data.count} documents` : "…";
        else if (field)
          content = data ? formatDocumentMoney(data[field] as string | number | null, null) : "…";
        return (
          <td key={key} className={className}>
            {content}
          </td>
        );
      })}
    </>
  );
}
