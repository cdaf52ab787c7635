import { useId } from "react";
import { useTranslation } from "react-i18next";
import { formatCurrency } from "../../foundation/format/numberFormat";
import type { FreeGenerator } from "../frame/catalogue";
import { freeCurrencies } from "./generatorModel";
import { GeneratorLinesEditor } from "./GeneratorLinesEditor";
import { LogoPicker } from "./LogoPicker";
import { PartyFields } from "./PartyFields";
import type { FreeGeneratorState } from "./useFreeGenerator";

export type GeneratorSheetProps = { state: FreeGeneratorState; tool: FreeGenerator };

/** The paper-like sheet the visitor types onto. */
export function GeneratorSheet({ state, tool }: GeneratorSheetProps) {
  const { t, i18n } = useTranslation();
  const id = useId();
  const { meta, setMeta } = state;
  const money = (value: number) => formatCurrency(value, meta.currency, i18n.language);
  const metaField = (key: "documentNumber" | "dateDocument" | "dateDue", label: string, type = "text") => (
    <div className="fig-f fig-meta-row">
      <label className="fig-label" htmlFor={`${id}-${key}`}>
        {label}
      </label>
      <input
        id={`${id}-${key}`}
        className="fig-in"
        type={type}
        autoComplete="off"
        value={meta[key]}
        onChange={(event) => setMeta({ [key]: event.target.value })}
      />
    </div>
  );
  return (
    <div className="fig-sheet" data-testid="generator-sheet">
      <div className="fig-head">
        <div className="fig-head-left">
          <LogoPicker logo={meta.logo} onChange={(logo) => setMeta({ logo })} />
          <PartyFields
            legend={tool.sellerLegend}
            party={state.seller}
            onChange={state.setSeller}
            namePlaceholder={t("free_invoice.seller_name_placeholder", {
              defaultValue: "Your business name",
            })}
          />
        </div>
        <div className="fig-head-right">
          <input
            className="fig-in fig-title"
            aria-label={t("free_invoice.doc_title_label", { defaultValue: "Document title" })}
            placeholder={tool.documentTitle}
            value={meta.documentTitle}
            onChange={(event) => setMeta({ documentTitle: event.target.value })}
          />
          {metaField("documentNumber", tool.numberLabel)}
          {metaField("dateDocument", t("free_invoice.date", { defaultValue: "Date" }), "date")}
          {metaField("dateDue", t("free_invoice.due", { defaultValue: "Due" }), "date")}
          {tool.showMoney && (
            <div className="fig-f fig-meta-row">
              <label className="fig-label" htmlFor={`${id}-currency`}>
                {t("free_invoice.currency", { defaultValue: "Currency" })}
              </label>
              <select
                id={`${id}-currency`}
                className="fig-in"
                value={meta.currency}
                onChange={(event) => setMeta({ currency: event.target.value })}
              >
                {freeCurrencies.map((code) => (
                  <option key={code} value={code}>
                    {code}
                  </option>
                ))}
              </select>
            </div>
          )}
        </div>
      </div>
      <PartyFields
        legend={tool.buyerLegend}
        party={state.buyer}
        onChange={state.setBuyer}
        namePlaceholder={tool.buyerNamePlaceholder}
      />
      <GeneratorLinesEditor
        lines={state.lines}
        currency={meta.currency}
        showMoney={tool.showMoney}
        amountOf={state.amountOf}
        onChange={state.setLine}
        onRemove={state.removeLine}
        onAdd={state.addLine}
      />
      <div className="fig-foot">
        <div className="fig-f fig-notes">
          <label className="fig-label" htmlFor={`${id}-notes`}>
            {t("free_invoice.notes", { defaultValue: "Notes on the invoice" })}
          </label>
          <textarea
            id={`${id}-notes`}
            className="fig-in"
            rows={3}
            placeholder={t("free_invoice.notes_placeholder", {
              defaultValue: "Payment terms, a thank you, a reference",
            })}
            value={meta.notes}
            onChange={(event) => setMeta({ notes: event.target.value })}
          />
        </div>
        {tool.showMoney && (
          <dl className="fig-totals" data-testid="generator-totals">
            <div>
              <dt>{t("free_invoice.subtotal", { defaultValue: "Subtotal" })}</dt>
              <dd>{money(state.totals.subtotal)}</dd>
            </div>
            <div>
              <dt>{t("free_invoice.tax", { defaultValue: "Tax" })}</dt>
              <dd>{money(state.totals.taxAmount)}</dd>
            </div>
            <div className="fig-total">
              <dt>{t("free_invoice.total", { defaultValue: "Total" })}</dt>
              <dd>{money(state.totals.totalCharged)}</dd>
            </div>
          </dl>
        )}
      </div>
    </div>
  );
}
