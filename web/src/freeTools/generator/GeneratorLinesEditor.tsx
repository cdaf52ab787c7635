import { useTranslation } from "react-i18next";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { notANumberMessage } from "../../foundation/format/typedNumber";
import { isUnderstoodNumber, type FreeLine } from "./generatorModel";

export type GeneratorLinesEditorProps = {
  lines: FreeLine[];
  currency: string;
  showMoney: boolean;
  amountOf: (line: FreeLine) => { net: number; tax: number };
  onChange: (index: number, fields: Partial<FreeLine>) => void;
  onRemove: (index: number) => void;
  onAdd: () => void;
};

type NumberKey = "quantity" | "unitPrice" | "taxPercentage";

/** The lines of the sheet; the money columns only where the document carries money. */
export function GeneratorLinesEditor({
  lines,
  currency,
  showMoney,
  amountOf,
  onChange,
  onRemove,
  onAdd,
}: GeneratorLinesEditorProps) {
  const { t, i18n } = useTranslation();
  const hint = notANumberMessage();
  const numberInput = (
    line: FreeLine,
    index: number,
    key: NumberKey,
    label: string,
    placeholder?: string,
  ) => {
    const understood = isUnderstoodNumber(line[key]);
    return (
      <input
        className={understood ? "fig-in text-end" : "fig-in text-end is-invalid"}
        // eslint-disable-next-line no-restricted-syntax -- the lines keep the typed text, read in the user's format by the model, which marks a text it cannot read
        inputMode="decimal"
        autoComplete="off"
        aria-label={label}
        aria-invalid={understood ? undefined : true}
        title={understood ? undefined : hint}
        placeholder={placeholder}
        value={line[key]}
        onChange={(event) => onChange(index, { [key]: event.target.value })}
      />
    );
  };
  const labels = {
    description: t("free_invoice.line_description", { defaultValue: "Description" }),
    quantity: t("free_invoice.line_quantity", { defaultValue: "Qty" }),
    unitPrice: t("free_invoice.line_unit_price", { defaultValue: "Unit price" }),
    tax: t("free_invoice.line_tax", { defaultValue: "Tax %" }),
  };
  const anyNotUnderstood = lines.some(
    (line) =>
      !isUnderstoodNumber(line.quantity) ||
      (showMoney && (!isUnderstoodNumber(line.unitPrice) || !isUnderstoodNumber(line.taxPercentage))),
  );
  return (
    <div className="fig-lines">
      <table className="fig-lines-table">
        <thead>
          <tr>
            <th scope="col">{labels.description}</th>
            <th scope="col" className="fig-col-qty">
              {labels.quantity}
            </th>
            {showMoney && (
              <>
                <th scope="col" className="fig-col-price">
                  {labels.unitPrice}
                </th>
                <th scope="col" className="fig-col-tax">
                  {labels.tax}
                </th>
                <th scope="col" className="fig-col-amount text-end">
                  {t("free_invoice.line_amount", { defaultValue: "Amount" })}
                </th>
              </>
            )}
            <th scope="col" className="fig-col-actions">
              <span className="visually-hidden">
                {t("free_invoice.line_actions", { defaultValue: "Actions" })}
              </span>
            </th>
          </tr>
        </thead>
        <tbody>
          {lines.map((line, index) => (
            <tr key={index}>
              <td>
                <input
                  className="fig-in"
                  autoComplete="off"
                  aria-label={labels.description}
                  placeholder={t("free_invoice.line_description_placeholder", {
                    defaultValue: "What you sold",
                  })}
                  value={line.description}
                  onChange={(event) => onChange(index, { description: event.target.value })}
                />
              </td>
              <td>{numberInput(line, index, "quantity", labels.quantity)}</td>
              {showMoney && (
                <>
                  <td>{numberInput(line, index, "unitPrice", labels.unitPrice, "0.00")}</td>
                  <td>{numberInput(line, index, "taxPercentage", labels.tax)}</td>
                  <td className="text-end fig-amount" data-testid="line-amount">
                    {formatCurrency(amountOf(line).net, currency, i18n.language)}
                  </td>
                </>
              )}
              <td>
                <button
                  type="button"
                  className="btn btn-link btn-sm fig-remove"
                  aria-label={t("free_invoice.line_remove", { defaultValue: "Remove this line" })}
                  title={t("free_invoice.line_remove", { defaultValue: "Remove this line" })}
                  onClick={() => onRemove(index)}
                >
                  <i className="bi bi-x-lg" aria-hidden="true" />
                </button>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      {anyNotUnderstood && (
        <p className="fig-hint text-danger" role="status">
          {hint}
        </p>
      )}
      <button type="button" className="btn btn-outline-secondary btn-sm" onClick={onAdd}>
        <i className="bi bi-plus-lg me-1" aria-hidden="true" />
        {t("free_invoice.line_add", { defaultValue: "Add a line" })}
      </button>
    </div>
  );
}
