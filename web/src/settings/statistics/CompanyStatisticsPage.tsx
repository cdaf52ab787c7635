import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Alert } from "../../foundation/ui/Badge";
import { Card } from "../../foundation/ui/Card";
import { companyStatisticsQuery } from "../api/support";

type Row = [labelKey: string, label: string, key: string];

const cards: Array<{ key: string; title: string; rows: Row[] }> = [
  {
    key: "label.documents",
    title: "Documents",
    rows: [
      ["label.invoices", "Invoices", "invoiceCount"],
      ["label.recurring_invoices", "Recurring invoices", "invoiceRecurringCount"],
      ["label.quotes", "Quotes", "quoteCount"],
      ["label.orders", "Orders", "orderConfirmationCount"],
      ["label.purchases", "Purchases", "purchaseCount"],
      ["label.purchase_orders", "Purchase orders", "purchaseOrderCount"],
      ["label.recurring_purchases", "Recurring purchases", "purchaseRecurringCount"],
      ["label.credit_notes", "Credit notes", "creditNoteCount"],
      ["label.payment_reminders", "Payment reminders", "paymentReminderCount"],
      ["label.packing_notes", "Packing notes", "packingNoteCount"],
      ["label.proforma_invoices", "Proforma invoices", "proformaCount"],
      ["label.consignments", "Consignments", "consignmentCount"],
    ],
  },
  {
    key: "label.customers_suppliers",
    title: "Customers & Suppliers",
    rows: [
      ["label.customers", "Customers", "customerCount"],
      ["label.customer_contacts", "Customer contacts", "customerContactCount"],
      ["label.suppliers", "Suppliers", "supplierCount"],
      ["label.supplier_contacts", "Supplier contacts", "supplierContactCount"],
      ["label.bank_statements", "Bank statements", "bankStatementCount"],
    ],
  },
  {
    key: "label.products",
    title: "Products",
    rows: [
      ["label.products", "Products", "productCount"],
      ["label.product_categories", "Product categories", "productCategoryCount"],
      ["label.product_groups", "Product groups", "productGroupCount"],
      ["label.price_lists", "Price lists", "productPricelistCount"],
    ],
  },
  {
    key: "label.projects",
    title: "Projects",
    rows: [
      ["label.projects", "Projects", "projectCount"],
      ["label.tasks", "Tasks", "projectTaskCount"],
      ["label.teams", "Teams", "projectTeamCount"],
      ["label.timesheets", "Timesheets", "projectTimesheetCount"],
    ],
  },
  {
    key: "label.peppol",
    title: "Peppol",
    rows: [
      ["label.outbound", "Outbound", "peppolOutboundCount"],
      ["label.inbound", "Inbound", "peppolInboundCount"],
      ["label.credit_notes", "Credit notes", "peppolCreditCount"],
    ],
  },
];

/** A count with the browser's thousands separators. */
export const countText = (value: number | null | undefined) => (value ?? 0).toLocaleString();

/** What the company holds, counted by the service. */
export function CompanyStatisticsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.company_statistics", { defaultValue: "Company statistics" }));
  const stats = useQuery(companyStatisticsQuery());
  if (stats.error) return <Alert tone="error">{stats.error.message}</Alert>;
  if (!stats.data) return <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  const data = stats.data;
  return (
    <div className="row row-cols-1 row-cols-md-2 row-cols-xl-3 g-3">
      {cards.map((card) => (
        <div key={card.title} className="col">
          <Card title={t(card.key, { defaultValue: card.title })} className="h-100">
            <table className="table table-sm mb-0">
              <tbody>
                {card.rows.map(([labelKey, label, key]) => (
                  <tr key={key}>
                    <td>{t(labelKey, { defaultValue: label })}</td>
                    <td className="text-end fw-semibold">{countText(data[key])}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </Card>
        </div>
      ))}
    </div>
  );
}
