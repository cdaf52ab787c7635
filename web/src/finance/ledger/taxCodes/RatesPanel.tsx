import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../../foundation/format/dateFormat";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import { FormField } from "../../../foundation/ui/FormField";
import { AmountInput, Input } from "../../../foundation/ui/Input";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { useFreshDraft } from "../../../foundation/ui/useFreshDraft";
import { chargesNoTax, ratesToSave } from "../../model/taxRates";
import { taxComponentsQuery, useSaveRates, useScheduleRateChange, type TaxComponent } from "../api/taxCodes";

export type RatesPanelProps = { codeId: string };

type Edited = Record<number, string>;

const startingRates = (components: readonly TaxComponent[]): Edited =>
  Object.fromEntries(components.map((component) => [component.id, String(component.rate)]));

/** The rates of a tax code: one field per current or future part, the retired ones, and scheduled changes. */
export function RatesPanel({ codeId }: RatesPanelProps) {
  const { t } = useTranslation();
  const components = useQuery(taxComponentsQuery(codeId));
  return (
    <section className="card card-body mt-3" aria-label={t("label.rates", "Rates")}>
      <h2 className="h6">{t("label.rates", "Rates")}</h2>
      {components.error ? <div className="alert alert-danger">{components.error.message}</div> : null}
      {components.isLoading ? <p>{t("label.loading_rates", "Loading rates…")}</p> : null}
      {components.data ? (
        <RatesEditor
          codeId={codeId}
          components={components.data.components}
          simple={components.data.simple}
        />
      ) : null}
    </section>
  );
}

type RatesEditorProps = { codeId: string; components: TaxComponent[]; simple: boolean };

function RatesEditor({ codeId, components, simple }: RatesEditorProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const { regime } = useTaxTerm();
  const saveRates = useSaveRates(codeId);
  const schedule = useScheduleRateChange(codeId);
  // A fresh load of the parts shows the stored rates again, unless a rate is being changed.
  const { draft: edited, setDraft: setEdited, markSaved } = useFreshDraft<Edited>(startingRates(components));
  const [scheduling, setScheduling] = useState(false);
  const [effectiveDate, setEffectiveDate] = useState("");
  const [newRates, setNewRates] = useState<Edited>({});

  if (components.length === 0) {
    return (
      <p className="mb-0">
        {t(
          "label.tax_code_no_rate",
          "This tax code has no rate yet, so it would charge nothing. Re-provisioning or the tax backfill will add one.",
        )}
      </p>
    );
  }
  const shown = components.filter((component) => component.era === "current" || component.era === "future");
  const retired = components.filter((component) => component.era === "retired");
  const current = components.filter((component) => component.era === "current");

  const toggleSchedule = () => {
    if (!scheduling) setNewRates(startingRates(current));
    setScheduling(!scheduling);
  };
  const save = () =>
    saveRates.mutate(ratesToSave(components, edited), {
      onSuccess: () => {
        markSaved(edited);
        flash.success("tax_code_rates_saved", "Rates saved.");
      },
      onError: () => flash.toast.error(t("label.could_not_save_rates", "Could not save the rates.")),
    });
  const submitSchedule = () =>
    schedule.mutate(
      {
        effectiveDate,
        rates: Object.fromEntries(
          current.map((component) => [
            String(component.id),
            Number(newRates[component.id] ?? component.rate),
          ]),
        ),
      },
      {
        onSuccess: () => {
          flash.success("tax_rate_change_scheduled", "Rate change scheduled.");
          setScheduling(false);
          setEffectiveDate("");
          setNewRates({});
        },
        onError: () =>
          flash.toast.error(t("label.could_not_schedule_rate_change", "Could not schedule the rate change.")),
      },
    );

  return (
    <>
      {!simple ? (
        <p>
          {t(
            "label.tax_code_several_parts",
            "This tax code is charged as several parts. Each part has its own rate and applies in the situation shown.",
          )}
        </p>
      ) : null}
      <div className="row g-3">
        {shown.map((component) => (
          <FormField
            key={component.id}
            className="col-md-4"
            label={simple ? t("label.rate_percent", "Rate %") : component.category}
            help={
              [
                simple ? null : component.conditionLabel,
                component.era === "future"
                  ? t("label.from_date", "from {{date}}", { date: formatDate(component.dateStart) })
                  : null,
              ]
                .filter(Boolean)
                .join(" · ") || undefined
            }
          >
            <AmountInput
              value={edited[component.id] ?? ""}
              onChange={(event) => setEdited((all) => ({ ...all, [component.id]: event.target.value }))}
            />
          </FormField>
        ))}
      </div>
      {retired.length > 0 ? (
        <p className="text-body-secondary small">
          {retired.map((component) => (
            <span key={component.id} className="me-3">
              {simple ? "" : `${component.category}: `}
              {component.rate}
              {"% "}
              {t("label.until_date", "until {{date}}", { date: formatDate(component.dateEnd) })}
            </span>
          ))}
        </p>
      ) : null}
      {simple ? (
        <p className="text-body-secondary small">
          {t("label.tax_rate_help", "This is the percentage used when a document line uses this tax code.")}
        </p>
      ) : null}
      {regime === "sales_us" ? (
        chargesNoTax(components, edited) ? (
          <div className="alert alert-warning" role="status">
            {t(
              "label.zero_rate_warning",
              "At 0% this code charges no tax. If your state has a sales tax, enter your combined state + local rate — find it on your state tax authority’s site.",
            )}
          </div>
        ) : (
          <div className="alert alert-info" role="status">
            {t(
              "label.base_rate_note",
              "Seeded with your state’s base rate — local district taxes may add to it. Verify the combined rate for your location.",
            )}
          </div>
        )
      ) : null}
      <div className="d-flex gap-2">
        <button type="button" className="btn btn-primary" onClick={save} disabled={saveRates.isPending}>
          {t("label.save_rates", "Save rates")}
        </button>
        <button type="button" className="btn btn-outline-secondary" onClick={toggleSchedule}>
          {t("label.schedule_rate_change", "Schedule rate change…")}
        </button>
      </div>
      {scheduling ? (
        <div className="border rounded p-3 mt-3">
          <p className="small">
            {t(
              "label.rate_change_help",
              "The current rate stays in force through the day before; the new rate applies to documents dated from the effective date. History is never rewritten.",
            )}
          </p>
          <div className="row g-3">
            <FormField className="col-md-4" label={t("label.effective_date", "Effective date")}>
              <Input
                type="date"
                value={effectiveDate}
                onChange={(event) => setEffectiveDate(event.target.value)}
              />
            </FormField>
            {current.map((component) => (
              <FormField
                key={component.id}
                className="col-md-4"
                label={simple ? t("label.new_rate_percent", "New rate %") : `${component.category} %`}
              >
                <AmountInput
                  value={newRates[component.id] ?? ""}
                  onChange={(event) => setNewRates((all) => ({ ...all, [component.id]: event.target.value }))}
                />
              </FormField>
            ))}
          </div>
          <button
            type="button"
            className="btn btn-primary"
            onClick={submitSchedule}
            disabled={effectiveDate === "" || schedule.isPending}
          >
            {t("label.schedule", "Schedule")}
          </button>
        </div>
      ) : null}
    </>
  );
}
