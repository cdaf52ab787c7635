import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { FormField, type FieldControlProps } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input } from "../../foundation/ui/Input";
import { RichTextEditor } from "../../foundation/ui/RichTextEditor";
import { Select } from "../../foundation/ui/Select";
import { HsnCodePicker } from "../../shared/hsn/HsnCodePicker";
import { HsnRateHint } from "../../shared/hsn/HsnRateHint";
import type { ProductFormState } from "./productFormState";
import { ProductSelect } from "./ProductSelect";
import { ProductSwitch } from "./ProductSwitch";
import { ProductTextField } from "./ProductTextField";

export type InformationTabProps = { state: ProductFormState; currencySymbol: string; media: ReactNode };

const defaultDecimals = ["0", "1", "2", "3", "4", "5", "6"].map((value) => ({ value, label: value }));

type PriceFieldProps = {
  state: ProductFormState;
  field: "salePrice" | "purchasePrice";
  decimalsField: "salePriceDecimals" | "purchasePriceDecimals";
  label: string;
  tip: string;
  currencySymbol: string;
};

/** The field around it gives the ids: its label and messages point at the price. */
type PriceControlProps = Omit<PriceFieldProps, "label" | "tip"> & FieldControlProps;

/** The price between its currency and its decimal places. */
function PriceControl({
  state,
  field,
  decimalsField,
  currencySymbol,
  id,
  isInvalid,
  "aria-invalid": ariaInvalid,
  "aria-describedby": describedBy,
}: PriceControlProps) {
  const { t } = useTranslation();
  const decimals = state.options.priceDecimals.length > 0 ? state.options.priceDecimals : defaultDecimals;
  return (
    <div className="input-group">
      <span className="input-group-text">{currencySymbol}</span>
      <Input
        id={id}
        name={field}
        // eslint-disable-next-line no-restricted-syntax -- the form keeps the typed text and reads it in the user's format when it saves (productForm)
        inputMode="decimal"
        value={state.form[field]}
        isInvalid={isInvalid}
        aria-invalid={ariaInvalid}
        aria-describedby={describedBy}
        onChange={(event) => state.set(field, event.target.value)}
      />
      <select
        className="form-select flex-grow-0 w-auto"
        title={t("label.decimal_places", "Decimal places")}
        aria-label={t("label.decimal_places", "Decimal places")}
        value={state.form[decimalsField]}
        onChange={(event) => state.set(decimalsField, event.target.value)}
      >
        {decimals.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </div>
  );
}

function PriceField({ state, field, decimalsField, label, tip, currencySymbol }: PriceFieldProps) {
  return (
    <FormField label={label} tip={tip} error={state.errors[field] ?? state.errors[decimalsField]}>
      <PriceControl
        id={`product-${field}`}
        state={state}
        field={field}
        decimalsField={decimalsField}
        currencySymbol={currencySymbol}
      />
    </FormField>
  );
}

/** The product's basics, pricing, ledgers, identity, media and supplier. */
export function InformationTab({ state, currencySymbol, media }: InformationTabProps) {
  const { t } = useTranslation();
  const { term, regime } = useTaxTerm();
  const [hadHsnCode] = useState(() => state.form.hsnCode !== "");
  const { form, options } = state;
  const noneOption = { value: "", label: t("label.none_option", "— None —") };
  return (
    <div className="qv-form-split">
      <div className="flex-grow-1">
        <FormSection title={t("label.basics", "Basics")} first>
          <div className="qv-form-grid">
            <ProductTextField
              state={state}
              field="name"
              label={t("label.product_name", "Product name")}
              required
              autoFocus={state.mode === "create"}
            />
            <ProductTextField
              state={state}
              field="articleCode"
              label={t("label.article_code", "Article code")}
              tip="article_code_info"
            />
            {state.mode === "create" ? (
              <ProductSelect
                state={state}
                field="categoryId"
                label={t("label.category", "Category")}
                options={options.categories}
                placeholder={noneOption.label}
              />
            ) : (
              <FormField label={t("label.category", "Category")} error={state.errors.categoryId}>
                <Select
                  inputId="product-category"
                  options={[noneOption, ...options.categories]}
                  value={
                    [noneOption, ...options.categories].find((option) => option.value === form.categoryId) ??
                    noneOption
                  }
                  onChange={(option) => state.set("categoryId", option?.value ?? "")}
                />
              </FormField>
            )}
            <ProductTextField
              state={state}
              field="quantityDefault"
              inputMode="decimal"
              label={t("label.quantity_default", "Quantity default")}
            />
            <ProductSelect
              state={state}
              field="unitId"
              label={t("label.unit", "Unit")}
              options={options.units}
            />
          </div>
          <FormField label={t("label.description", "Description")}>
            <RichTextEditor
              label={t("label.description", "Description")}
              rows={3}
              value={form.description === "" ? null : form.description}
              onChange={(html) => state.set("description", html ?? "")}
            />
          </FormField>
          <FormField label={t("label.internal_remark", "Internal remark")}>
            <RichTextEditor
              label={t("label.internal_remark", "Internal remark")}
              rows={3}
              value={form.remark === "" ? null : form.remark}
              onChange={(html) => state.set("remark", html ?? "")}
            />
          </FormField>
        </FormSection>
        <FormSection title={t("label.pricing", "Pricing")}>
          {regime === "gst_in" || hadHsnCode ? (
            <div className="d-flex gap-3 align-items-end mb-3">
              <FormField
                className="w-50"
                label={t("label.hsn_sac_code", "HSN / SAC code")}
                error={state.errors.hsnCode}
              >
                <HsnCodePicker
                  id="product-hsn-code"
                  value={form.hsnCode}
                  isInvalid={state.errors.hsnCode !== undefined}
                  onChange={(code) => state.set("hsnCode", code)}
                />
              </FormField>
              <HsnRateHint code={form.hsnCode} />
            </div>
          ) : null}
          <div className="qv-pricing-heads">
            <div>
              <h3 className="h6">{t("label.sales_pricing", "Sales pricing")}</h3>
              <ProductSelect
                state={state}
                field="saleTaxCode"
                label={`${term}${t("label.code_suffix", " code")}`}
                options={options.saleTaxCodes}
              />
              <ProductSwitch
                state={state}
                field="salePriceIsIncludingTax"
                label={`${t("label.incl", "Incl. ")}${term}`}
              />
              <PriceField
                state={state}
                field="salePrice"
                decimalsField="salePriceDecimals"
                label={t("label.sale_price", "Sale price")}
                tip="tooltip.price_sell"
                currencySymbol={currencySymbol}
              />
              <ProductTextField
                state={state}
                field="saleRrpPrice"
                inputMode="decimal"
                label={t("label.rrp_price", "RRP price")}
                tip="tooltip.rrp_price"
              />
              <ProductTextField
                state={state}
                field="profitMargin"
                label={t("label.profit_margin", "Profit margin")}
                suffix="%"
              />
            </div>
            <div>
              <h3 className="h6">{t("label.purchase_pricing", "Purchase pricing")}</h3>
              <ProductSelect
                state={state}
                field="purchaseTaxCode"
                label={`${term}${t("label.code_suffix", " code")}`}
                options={options.purchaseTaxCodes}
              />
              <ProductSwitch
                state={state}
                field="purchasePriceIsIncludingTax"
                label={`${t("label.incl", "Incl. ")}${term}`}
              />
              <PriceField
                state={state}
                field="purchasePrice"
                decimalsField="purchasePriceDecimals"
                label={t("label.purchase_price", "Purchase price")}
                tip="tooltip.price_buy"
                currencySymbol={currencySymbol}
              />
            </div>
          </div>
        </FormSection>
        <FormSection title={t("label.ledger_accounts", "Ledger accounts")}>
          <div className="qv-form-grid">
            <ProductSelect
              state={state}
              field="saleLedgerAccountCode"
              label={t("label.profit_sale", "Profit (sale)")}
              tip="ledger_account_profit"
              options={options.ledgerAccounts}
            />
            <ProductSelect
              state={state}
              field="purchaseLedgerAccountCode"
              label={t("label.cost_purchase", "Cost (purchase)")}
              tip="ledger_account_cost"
              options={options.ledgerAccounts}
            />
            <ProductSelect
              state={state}
              field="cogsLedgerAccountCode"
              label={t("label.cogs", "COGS")}
              tip="ledger_account_cogs"
              options={options.ledgerAccounts}
            />
            <ProductSelect
              state={state}
              field="stockLedgerAccountCode"
              label={t("label.stock", "Stock")}
              tip="ledger_account_stock"
              options={options.ledgerAccounts}
            />
          </div>
        </FormSection>
      </div>
      <aside className="qv-form-aside">
        <FormSection title={t("label.product_identity", "Product identity")} first>
          <div className="qv-form-grid">
            <ProductTextField state={state} field="brand" label={t("label.brand", "Brand")} />
            <ProductTextField state={state} field="type" label={t("label.type", "Type")} />
            <ProductTextField state={state} field="model" label={t("label.model", "Model")} />
            <ProductTextField state={state} field="version" label={t("label.version", "Version")} />
            <ProductTextField
              state={state}
              field="serialNumber"
              label={t("label.serial_number", "Serial number")}
            />
            <ProductTextField state={state} field="ean" label={t("label.ean", "EAN")} />
          </div>
        </FormSection>
        <FormSection title={t("label.general", "General")}>
          {media}
          <ProductTextField
            state={state}
            field="infoUrl"
            type="url"
            label={t("label.product_link", "Product link")}
            placeholder="https://..."
          />
        </FormSection>
        <FormSection title={t("label.supplier", "Supplier")}>
          <ProductSelect
            state={state}
            field="supplierId"
            label={t("label.supplier", "Supplier")}
            options={options.suppliers}
          />
          <ProductTextField
            state={state}
            field="supplierProductNumber"
            label={t("label.supplier_product_number", "Supplier product #")}
          />
          <ProductTextField
            state={state}
            field="supplierProductName"
            label={t("label.supplier_product_name", "Supplier product name")}
          />
          <ProductTextField
            state={state}
            field="supplierUrl"
            label={t("label.supplier_website", "Supplier website")}
          />
        </FormSection>
      </aside>
    </div>
  );
}
