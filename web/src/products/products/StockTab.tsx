import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { Textarea } from "../../foundation/ui/Input";
import type { ProductFormState } from "./productFormState";
import { ProductSelect } from "./ProductSelect";
import { ProductSwitch } from "./ProductSwitch";
import { ProductTextField } from "./ProductTextField";

export type StockTabProps = { state: ProductFormState };

/** Whether and how the product's stock is tracked. */
export function StockTab({ state }: StockTabProps) {
  const { t } = useTranslation();
  const { form, options } = state;
  const toggleType = (value: string, on: boolean) =>
    state.set(
      "stockDocumentTypes",
      on ? [...form.stockDocumentTypes, value] : form.stockDocumentTypes.filter((type) => type !== value),
    );
  return (
    <div className="qv-form-narrow">
      <ProductSwitch
        state={state}
        field="isStockItem"
        label={t("label.track_stock", "Track stock")}
        tip="tooltip.stock_quantity"
      />
      {form.isStockItem ? (
        <>
          <div className="qv-form-grid">
            <ProductSelect
              state={state}
              field="stockProductType"
              label={t("label.stock_product_type", "Stock product type")}
              options={options.stockProductTypes}
            />
            <ProductSelect
              state={state}
              field="stockWorkflowStatus"
              label={t("label.workflow_status", "Workflow status")}
              options={options.workflowStatuses}
            />
            <ProductTextField
              state={state}
              field="stockQuantity"
              inputMode="decimal"
              label={t("label.quantity", "Quantity")}
              tip="tooltip.stock_quantity_info"
            />
            <ProductTextField
              state={state}
              field="stockMinimalQuantity"
              inputMode="decimal"
              label={t("label.minimal_level", "Minimal level")}
              tip="tooltip.stock_minimal_level"
            />
            <ProductTextField
              state={state}
              field="stockLocation"
              label={t("label.location", "Location")}
              tip="tooltip.stock_reduction"
            />
          </div>
          <FormField label={t("label.stock_description", "Stock description")}>
            <Textarea
              rows={4}
              value={form.stockDescription}
              onChange={(event) => state.set("stockDescription", event.target.value)}
            />
          </FormField>
          <fieldset>
            <legend className="form-label fs-6">{t("label.track_on_documents", "Track on documents")}</legend>
            {options.stockDocumentTypes.length === 0 ? (
              <p className="text-muted small">{t("label.no_options_available", "No options available")}</p>
            ) : (
              options.stockDocumentTypes.map((option) => (
                <div key={option.value} className="form-check">
                  <input
                    id={`stock-document-type-${option.value}`}
                    type="checkbox"
                    className="form-check-input"
                    checked={form.stockDocumentTypes.includes(option.value)}
                    onChange={(event) => toggleType(option.value, event.target.checked)}
                  />
                  <label className="form-check-label" htmlFor={`stock-document-type-${option.value}`}>
                    {option.label}
                  </label>
                </div>
              ))
            )}
          </fieldset>
        </>
      ) : null}
    </div>
  );
}
