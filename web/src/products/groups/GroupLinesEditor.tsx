import { useTranslation } from "react-i18next";
import { ProductComboBox } from "../../shared/products/ProductComboBox";
import { fetchProducts, useProductSearch, type ProductRecord } from "../../shared/products/productSearch";
import { formatNumber, getCurrencySymbol } from "../../foundation/format/numberFormat";
import { AmountInput, Input } from "../../foundation/ui/Input";
import { Select } from "../../foundation/ui/Select";
import type { GroupLine } from "../api/productGroups";
import { taxCodeLabel, type TaxCodeOption } from "../api/taxCodeOptions";
import type { GroupTotals } from "./groupTotals";
import { productToGroupLine, textGroupLine } from "./groupLines";

export type GroupLinesEditorProps = {
  lines: GroupLine[];
  totals: GroupTotals;
  taxCodes: TaxCodeOption[];
  taxTerm: string;
  onChange: (lines: GroupLine[]) => void;
};

const notGroups = (products: ProductRecord[]) => products.filter((product) => !product.isGroup);

/** The group's members: product and text lines with their quantities, prices, discounts and tax codes. */
export function GroupLinesEditor({ lines, totals, taxCodes, taxTerm, onChange }: GroupLinesEditorProps) {
  const { t } = useTranslation();
  const initial = notGroups(useProductSearch(true));
  const taxOptions = taxCodes.map((code) => ({ value: String(code.id), label: taxCodeLabel(code) }));
  const change = (index: number, patch: Partial<GroupLine>) =>
    onChange(lines.map((line, at) => (at === index ? { ...line, ...patch } : line)));
  const numberOf = (text: string) => {
    const value = Number(text);
    return Number.isFinite(value) ? value : 0;
  };
  return (
    <div className="card mb-3">
      <div className="card-body">
        <h2 className="h6">{t("label.bundle_members", "Bundle members")}</h2>
        <div className="d-flex gap-2 mb-2">
          <div className="flex-grow-1">
            <ProductComboBox<ProductRecord>
              displayValue={null}
              loadOptions={async (query) => notGroups(await fetchProducts(query, 20))}
              initialOptions={initial}
              onConfirm={(products) => onChange([...lines, ...products.map(productToGroupLine)])}
              placeholder={t("label.search_products_to_add", "Search products to add…")}
              ariaLabel={t("label.search_products_to_add", "Search products to add…")}
            />
          </div>
          <button
            type="button"
            className="btn btn-outline-secondary btn-sm"
            onClick={() => onChange([...lines, textGroupLine()])}
          >
            {t("label.add_text_line", "+ Add text line")}
          </button>
        </div>
        <div className="table-responsive">
          <table className="table table-sm align-middle mb-0">
            <thead>
              <tr>
                <th>{t("label.product_or_text", "Product / text")}</th>
                <th>{t("label.qty", "Qty")}</th>
                <th>{t("label.unit", "Unit")}</th>
                <th>{t("label.price", "Price")}</th>
                <th>{t("label.discount", "Discount")}</th>
                <th>{taxTerm}</th>
                <th className="text-end">{`${taxTerm}${t("label.amt_suffix", " amt")}`}</th>
                <th className="text-end">{t("label.total", "Total")}</th>
                <th />
              </tr>
            </thead>
            <tbody>
              {lines.length === 0 ? (
                <tr>
                  <td colSpan={9} className="text-muted">
                    {t("label.no_members_yet", "No members yet.")}
                  </td>
                </tr>
              ) : null}
              {lines.map((line, index) => (
                <tr key={line.id ?? `new-${String(index)}`}>
                  <td>
                    {line.productId === undefined ? (
                      <Input
                        size="sm"
                        placeholder={t("label.text_line", "Text line")}
                        aria-label={t("label.text_line", "Text line")}
                        value={line.extraText ?? ""}
                        onChange={(event) => change(index, { extraText: event.target.value })}
                      />
                    ) : (
                      <>
                        {line.productName}
                        {line.productNumber ? (
                          <span className="text-muted">{` · ${line.productNumber}`}</span>
                        ) : null}
                      </>
                    )}
                  </td>
                  <td>
                    <AmountInput
                      size="sm"
                      aria-label={t("label.qty", "Qty")}
                      value={line.quantity}
                      onChange={(event) => change(index, { quantity: numberOf(event.target.value) })}
                    />
                  </td>
                  <td>{line.unitName ?? ""}</td>
                  <td>
                    <AmountInput
                      size="sm"
                      aria-label={t("label.price", "Price")}
                      value={line.salePrice}
                      onChange={(event) => change(index, { salePrice: numberOf(event.target.value) })}
                    />
                  </td>
                  <td>
                    <div className="input-group input-group-sm">
                      <AmountInput
                        aria-label={t("label.discount", "Discount")}
                        value={line.discount}
                        onChange={(event) => change(index, { discount: numberOf(event.target.value) })}
                      />
                      <select
                        className="form-select form-select-sm"
                        aria-label={t("label.discount_type", "Discount type")}
                        value={line.discountType ? "fixed" : "percentage"}
                        onChange={(event) => change(index, { discountType: event.target.value === "fixed" })}
                      >
                        <option value="percentage">%</option>
                        <option value="fixed">{getCurrencySymbol("€")}</option>
                      </select>
                    </div>
                  </td>
                  <td style={{ minWidth: "10rem" }}>
                    <Select
                      size="sm"
                      menuPortal
                      options={taxOptions}
                      value={taxOptions.find((option) => option.value === String(line.taxCodeId)) ?? null}
                      onChange={(option) => change(index, { taxCodeId: option?.value ?? null })}
                      isClearable
                    />
                  </td>
                  <td className="text-end">{formatNumber(totals.lines[index]?.tax ?? 0)}</td>
                  <td className="text-end">{formatNumber(totals.lines[index]?.total ?? 0)}</td>
                  <td>
                    <button
                      type="button"
                      className="btn btn-link btn-sm text-danger"
                      aria-label={t("label.remove", "Remove")}
                      onClick={() => onChange(lines.filter((_line, at) => at !== index))}
                    >
                      ×
                    </button>
                  </td>
                </tr>
              ))}
            </tbody>
            <tfoot>
              <tr>
                <th colSpan={6}>{t("label.subtotal", "Subtotal")}</th>
                <th className="text-end">{formatNumber(totals.amountTax)}</th>
                <th className="text-end">{formatNumber(totals.amountSubtotal)}</th>
                <th />
              </tr>
            </tfoot>
          </table>
        </div>
      </div>
    </div>
  );
}
