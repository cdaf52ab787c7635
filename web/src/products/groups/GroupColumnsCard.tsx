import { useTranslation } from "react-i18next";
import { applyTaxTerm } from "../../foundation/format/taxTerm";
import { Switch } from "../../foundation/ui/Switch";
import { groupColumnKeys, type GroupColumnKey, type GroupColumns } from "./groupColumns";

const labels: Record<GroupColumnKey, string> = {
  showArticleCode: "Article code",
  showProductName: "Product name",
  showProductNumber: "Product number",
  showProductNumberSupplier: "Supplier product number",
  showQuantity: "Quantity",
  showUnitId: "Unit",
  showStockQuantity: "Stock quantity",
  showSalePrice: "Sales price",
  showPurchasePrice: "Purchase price",
  showDiscount: "Discount",
  showTaxCodeId: "Tax code",
  showTaxAmount: "{{tax}} amount",
  showAmountTotal: "Price total",
};

export type GroupColumnsCardProps = {
  columns: GroupColumns;
  taxTerm: string;
  onChange: (columns: GroupColumns) => void;
};

/** One switch per line column a document shows for the group. */
export function GroupColumnsCard({ columns, taxTerm, onChange }: GroupColumnsCardProps) {
  const { t } = useTranslation();
  return (
    <div className="card mb-3">
      <div className="card-body">
        <h2 className="h6">{t("label.display_columns", "Display columns")}</h2>
        <p className="text-muted small">
          {t(
            "label.display_columns_help",
            "Choose which columns are shown on the document lines for this group.",
          )}
        </p>
        <div className="row row-cols-2">
          {groupColumnKeys.map((key) => (
            <div className="col" key={key}>
              <Switch
                inline
                label={applyTaxTerm(t(`label.group_column_${key}`, labels[key], { tax: taxTerm }), taxTerm)}
                checked={columns[key]}
                onChange={(event) => onChange({ ...columns, [key]: event.target.checked })}
              />
            </div>
          ))}
        </div>
      </div>
    </div>
  );
}
