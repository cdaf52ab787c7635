import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { formatDate, formatDateTime } from "../../foundation/format/dateFormat";
import { humanizeKey } from "../../foundation/format/humanizeKey";
import { QueryView } from "../../foundation/ui/QueryView";
import { accountPaymentsQuery, type DashboardSide } from "../api/accountOverview";

export type AccountPaymentsTabProps = { accountId: string; isCustomer: boolean; isSupplier: boolean };

const amountFormat = new Intl.NumberFormat(undefined, { minimumFractionDigits: 2, maximumFractionDigits: 6 });
const amountText = (value: number | string | null) => {
  const number = Number(value);
  return value === null || Number.isNaN(number) ? "—" : amountFormat.format(number);
};

function PaymentsTable({
  accountId,
  side,
  title,
}: {
  accountId: string;
  side: DashboardSide;
  title: string;
}) {
  const { t } = useTranslation();
  const payments = useQuery(accountPaymentsQuery(side, accountId, null));
  return (
    <section className="mb-4">
      <h2 className="h6">{title}</h2>
      <QueryView
        query={payments}
        isEmpty={(rows) => rows.length === 0}
        empty={<p className="text-muted">{t("label.no_payments_found", "No payments found.")}</p>}
      >
        {(rows) => (
          <table className="table table-sm">
            <thead>
              <tr>
                <th>{t("label.date", "Date")}</th>
                <th>{t("label.document", "Document")}</th>
                <th className="text-end">{t("label.invoice", "Invoice")}</th>
                <th className="text-end">{t("label.payment", "Payment")}</th>
                <th>{t("label.method", "Method")}</th>
                <th>{t("label.label", "Label")}</th>
              </tr>
            </thead>
            <tbody>
              {rows.map((payment) => (
                <tr key={payment.id}>
                  <td>
                    {payment.createdOn ? formatDateTime(payment.createdOn) : formatDate(payment.datePayment)}
                  </td>
                  <td>{payment.documentNumber ?? "—"}</td>
                  <td className="text-end">{amountText(payment.amountInvoice)}</td>
                  <td className="text-end">{amountText(payment.amountPayment)}</td>
                  <td>{humanizeKey(payment.paymentMethod)}</td>
                  <td>{payment.label ?? "—"}</td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </QueryView>
    </section>
  );
}

/** The payments received from a customer and made to a supplier. */
export function AccountPaymentsTab({ accountId, isCustomer, isSupplier }: AccountPaymentsTabProps) {
  const { t } = useTranslation();
  if (!isCustomer && !isSupplier) {
    return (
      <p className="text-muted">{t("label.no_payment_records", "This account has no payment records.")}</p>
    );
  }
  return (
    <div className="card">
      <div className="card-body">
        {isCustomer && (
          <PaymentsTable
            accountId={accountId}
            side="customer"
            title={t("label.invoice_payments", "Invoice payments")}
          />
        )}
        {isSupplier && (
          <PaymentsTable
            accountId={accountId}
            side="supplier"
            title={t("label.purchase_payments", "Purchase payments")}
          />
        )}
      </div>
    </div>
  );
}
