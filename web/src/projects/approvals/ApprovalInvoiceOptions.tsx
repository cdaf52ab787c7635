import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { z } from "zod";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { approvalInvoiceOptionsQuery, postApprovalAction } from "../api/approvals";
import { useGuardedMutation } from "../../foundation/actions/useGuardedMutation";

export type ApprovalInvoiceOptionsProps = {
  approvalId: string;
  /** Handed the address the service answered, or null when it named none. */
  onRedirect: (redirect: string | null) => void;
};

const periodScope = "uninvoiced_billable_hours_for_period";

/** How to invoice the approval's hours: the scope, grouping, period and detail columns. */
export function ApprovalInvoiceOptions({ approvalId, onRedirect }: ApprovalInvoiceOptionsProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const options = useQuery(approvalInvoiceOptionsQuery());
  const [billableHours, setBillableHours] = useState("selected_timesheet");
  const [invoiceType, setInvoiceType] = useState("");
  const [details, setDetails] = useState<string[]>([
    "project",
    "projectCode",
    "date",
    "taskName",
    "teamName",
    "projectNotes",
  ]);
  const [timeframe, setTimeframe] = useState("");
  const [dateFrom, setDateFrom] = useState("");
  const [dateTo, setDateTo] = useState("");
  const period = billableHours === periodScope;
  const generate = useGuardedMutation({
    mutationFn: () =>
      postApprovalAction(
        approvalId,
        "invoice",
        {
          billableHours,
          invoiceType: invoiceType === "" ? null : invoiceType,
          detailProject: details,
          timeframe: period && timeframe !== "" ? timeframe : null,
          dateFrom: period && dateFrom !== "" ? dateFrom : null,
          dateTo: period && dateTo !== "" ? dateTo : null,
        },
        z.object({ redirect: z.string().nullish() }),
      ),
    onSuccess: (answer) => onRedirect(answer.redirect ?? null),
    onError: (error) => flash.toast.error(error.message),
  });

  return (
    <div className="card mb-3">
      <div className="card-header">
        <strong>{t("label.invoice_configuration", "Invoice configuration")}</strong>
      </div>
      <div className="card-body">
        <div className="row g-2">
          <div className="col-md-6">
            <FormField label={t("label.billable_hours_scope", "Billable hours scope")}>
              <NativeSelect
                value={billableHours}
                clearable={false}
                options={options.data?.billableHours ?? []}
                onChange={setBillableHours}
              />
            </FormField>
          </div>
          <div className="col-md-6">
            <FormField label={t("label.invoice_grouping", "Invoice grouping")}>
              <NativeSelect
                value={invoiceType}
                options={options.data?.invoiceType ?? []}
                placeholder={t("label.project_default", "— Project default —")}
                onChange={setInvoiceType}
              />
            </FormField>
          </div>
          {period ? (
            <>
              <div className="col-md-4">
                <FormField label={t("label.timeframe", "Timeframe")}>
                  <NativeSelect
                    value={timeframe}
                    options={options.data?.timeframe ?? []}
                    placeholder={t("label.none_option", "— None —")}
                    onChange={setTimeframe}
                  />
                </FormField>
              </div>
              <div className="col-md-4">
                <FormField label={t("label.from_date", "From date")}>
                  <Input type="date" value={dateFrom} onChange={(event) => setDateFrom(event.target.value)} />
                </FormField>
              </div>
              <div className="col-md-4">
                <FormField label={t("label.to_date", "To date")}>
                  <Input type="date" value={dateTo} onChange={(event) => setDateTo(event.target.value)} />
                </FormField>
              </div>
            </>
          ) : null}
        </div>
        <fieldset className="mb-3">
          <legend className="form-label fs-6">{t("label.detail_columns", "Detail columns")}</legend>
          {(options.data?.detailProject ?? []).map((option) => (
            <div key={option.value} className="form-check form-check-inline">
              <input
                id={`detail-${option.value}`}
                type="checkbox"
                className="form-check-input"
                checked={details.includes(option.value)}
                onChange={(event) =>
                  setDetails((current) =>
                    event.target.checked
                      ? [...current, option.value]
                      : current.filter((value) => value !== option.value),
                  )
                }
              />
              <label className="form-check-label" htmlFor={`detail-${option.value}`}>
                {option.label}
              </label>
            </div>
          ))}
        </fieldset>
        <Button variant="primary" disabled={generate.isPending} onClick={() => generate.mutate()}>
          {generate.isPending
            ? t("label.preparing", "Preparing…")
            : t("label.generate_invoice", "Generate invoice")}
        </Button>
      </div>
    </div>
  );
}
