import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { isDesktopShell } from "../../foundation/desktop/shellDetection";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Badge } from "../../foundation/ui/Badge";
import { QueryView } from "../../foundation/ui/QueryView";
import { downloadFile, openPdfInNewTab } from "../../foundation/ui/downloadFile";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useToast } from "../../foundation/ui/ToastProvider";
import { providerInvoicePdfPath, providerInvoicesQuery, type ProviderInvoice } from "../api/providerInvoices";
import { formatInvoiceAmount, invoiceStatus } from "../model/providerInvoiceAmount";

/** The invoices the service's provider sent to this company. */
export function ProviderInvoicesPage() {
  const { t } = useTranslation();
  const toast = useToast();
  usePageTitle(t("label.invoices", { defaultValue: "Invoices" }));
  const invoices = useQuery(providerInvoicesQuery());

  // The PDF comes from the service with the session: a new tab in a browser, a saved file in the desktop app.
  const openPdf = async (invoice: ProviderInvoice) => {
    const path = providerInvoicePdfPath(invoice.id);
    try {
      if (isDesktopShell()) {
        await downloadFile(path, `${invoice.documentNumber ?? invoice.id}.pdf`);
        return;
      }
      await openPdfInNewTab(path);
    } catch (error) {
      toast.error(error instanceof Error ? error.message : String(error));
    }
  };

  const amount = (invoice: ProviderInvoice, value: ProviderInvoice["amountTotal"]) =>
    formatInvoiceAmount(value, invoice.decimalSeparator, invoice.thousandSeparator);
  return (
    <QueryView
      query={invoices}
      isEmpty={(list) => list.length === 0}
      empty={<p>{t("label.no_invoices_found", { defaultValue: "No invoices found." })}</p>}
    >
      {(list) => (
        <div className="table-responsive">
          <table className="table align-middle">
            <thead>
              <tr>
                <th scope="col">{t("label.invoice_number", { defaultValue: "Invoice #" })}</th>
                <th scope="col">{t("label.date", { defaultValue: "Date" })}</th>
                <th scope="col">{t("label.account", { defaultValue: "Account" })}</th>
                <th scope="col" className="text-end">
                  {t("label.subtotal", { defaultValue: "Subtotal" })}
                </th>
                <th scope="col" className="text-end">
                  {t("label.total", { defaultValue: "Total" })}
                </th>
                <th scope="col">{t("label.currency", { defaultValue: "Currency" })}</th>
                <th scope="col">{t("label.status", { defaultValue: "Status" })}</th>
                <th scope="col" aria-label={t("label.actions", { defaultValue: "Actions" })} />
              </tr>
            </thead>
            <tbody>
              {list.map((invoice) => {
                const status = invoiceStatus(invoice.status);
                return (
                  <tr key={invoice.id}>
                    <td>{invoice.documentNumber ?? "—"}</td>
                    <td>{invoice.dateDocument ?? "—"}</td>
                    <td>{invoice.accountName ?? "—"}</td>
                    <td className="text-end">{amount(invoice, invoice.amountSubtotal)}</td>
                    <td className="text-end">{amount(invoice, invoice.amountTotal)}</td>
                    <td>{invoice.currency ?? "—"}</td>
                    <td>
                      <Badge tone={status.tone}>
                        {t(`label.invoice_status_${status.label.toLowerCase()}`, {
                          defaultValue: status.label,
                        })}
                      </Badge>
                    </td>
                    <td className="text-end">
                      <RowActionsMenu
                        actions={[
                          {
                            key: "pdf",
                            label: t("label.pdf", { defaultValue: "PDF" }),
                            icon: "fa-file-pdf",
                            onClick: () => void openPdf(invoice),
                          },
                        ]}
                      />
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
    </QueryView>
  );
}
