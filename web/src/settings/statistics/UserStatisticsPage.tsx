import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { UserAccountLayout } from "../../foundation/account/UserAccountLayout";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { QueryView } from "../../foundation/ui/QueryView";
import { Card } from "../../foundation/ui/Card";
import { userStatisticsQuery } from "../api/support";
import { countText } from "./CompanyStatisticsPage";

type Tile = [labelKey: string, label: string, key: string];

const lifetime: Tile[] = [
  ["label.invoices", "Invoices", "invoiceCount"],
  ["label.quotes", "Quotes", "quoteCount"],
  ["label.purchases", "Purchases", "purchaseCount"],
  ["label.purchase_orders", "Purchase orders", "purchaseOrderCount"],
  ["label.credit_notes", "Credit notes", "creditNoteCount"],
  ["label.order_confirmations", "Order confirmations", "orderConfirmationCount"],
  ["label.payment_reminders", "Payment reminders", "paymentReminderCount"],
  ["label.packing_notes", "Packing notes", "packingNoteCount"],
  ["label.proforma_invoices", "Proforma invoices", "proformaCount"],
];
const operations: Tile[] = [
  ["label.customers", "Customers", "customerCount"],
  ["label.suppliers", "Suppliers", "supplierCount"],
  ["label.products", "Products", "productCount"],
  ["label.projects", "Projects", "projectCount"],
  ["label.timesheets", "Timesheets", "projectTimesheetCount"],
];

/** What the user has made, counted by the service. */
export function UserStatisticsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.statistics", { defaultValue: "Statistics" }));
  const stats = useQuery(userStatisticsQuery());
  const tiles = (list: Tile[], data: Record<string, number | null | undefined>) => (
    <div className="row row-cols-2 row-cols-md-3 g-3 mb-4">
      {list.map(([labelKey, label, key]) => (
        <div key={key} className="col">
          <div className="border rounded p-3 text-center h-100">
            <div className="fs-3 fw-semibold">{countText(data[key])}</div>
            <div className="small text-muted">{t(labelKey, { defaultValue: label })}</div>
          </div>
        </div>
      ))}
    </div>
  );
  return (
    <UserAccountLayout>
      <QueryView query={stats}>
        {(counts) => (
          <Card>
            <div className="text-muted">
              {t("label.documents_this_month", { defaultValue: "Documents this month" })}
            </div>
            <div className="display-5 fw-semibold mb-4">{String(counts.monthlyDocumentCount ?? 0)}</div>
            <h2 className="h6">{t("label.lifetime_totals", { defaultValue: "Lifetime totals" })}</h2>
            {tiles(lifetime, counts)}
            <h2 className="h6">{t("label.crm_operations", { defaultValue: "CRM & operations" })}</h2>
            {tiles(operations, counts)}
          </Card>
        )}
      </QueryView>
    </UserAccountLayout>
  );
}
