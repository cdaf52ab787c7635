import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { categoryFormOptionsQuery, type ProductCategory } from "../api/categories";
import { groupLedgerOptions } from "./ledgerGroups";

export type CategoryFieldsProps = {
  value: ProductCategory;
  onChange: (value: ProductCategory) => void;
  descriptionRows: number;
  autoFocus?: boolean;
};

const ledgerFields = [
  ["ledgerAccountCostId", "label.cost", "Cost"],
  ["ledgerAccountProfitId", "label.profit", "Profit"],
  ["ledgerAccountStockId", "label.stock", "Stock"],
] as const;

/** The six fields of a product category. */
export function CategoryFields({ value, onChange, descriptionRows, autoFocus }: CategoryFieldsProps) {
  const { t } = useTranslation();
  const options = useQuery(categoryFormOptionsQuery()).data ?? [];
  const groups = groupLedgerOptions(options, t("label.other", "Other"));
  const set = (field: keyof ProductCategory, text: string) => onChange({ ...value, [field]: text });
  return (
    <div>
      <FormField label={t("label.name", "Name")} required>
        <Input
          autoFocus={autoFocus}
          value={value.name}
          onChange={(event) => set("name", event.target.value)}
        />
      </FormField>
      <FormField label={t("label.code", "Code")}>
        <Input value={value.code} onChange={(event) => set("code", event.target.value)} />
      </FormField>
      <FormField label={t("label.description", "Description")}>
        <Textarea
          rows={descriptionRows}
          value={value.description}
          onChange={(event) => set("description", event.target.value)}
        />
      </FormField>
      <h3 className="h6 mt-3">{t("label.default_ledger_accounts", "Default ledger accounts")}</h3>
      <div className="qv-form-grid">
        {ledgerFields.map(([field, key, label]) => (
          <FormField key={field} label={t(key, label)}>
            <select
              className="form-select"
              value={value[field]}
              onChange={(event) => set(field, event.target.value)}
            >
              <option value="">{t("label.none_option", "— None —")}</option>
              {groups.map((group) => (
                <optgroup key={group.label} label={group.label}>
                  {group.options.map((option) => (
                    <option key={option.value} value={option.value}>
                      {option.label}
                    </option>
                  ))}
                </optgroup>
              ))}
            </select>
          </FormField>
        ))}
      </div>
    </div>
  );
}
