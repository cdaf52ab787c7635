import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { invoiceCandidatesQuery, type InvoiceCandidateFilter } from "../api/projects";
import { HoursEntriesCard } from "../hours/HoursEntriesCard";
import { isEntryChosen, preselectedIds } from "../hours/selection";
import {
  defaultLineDetails,
  invoiceCreateSearch,
  invoiceLineDetails,
  invoiceLineGroupings,
} from "./lineChoices";

export type InvoiceHoursBuilderProps = {
  accountId: string;
  timesheetIds?: string;
  filter: InvoiceCandidateFilter;
};

/** The hours of one customer to invoice and how they become lines. */
export function InvoiceHoursBuilder({ accountId, timesheetIds, filter }: InvoiceHoursBuilderProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const candidates = useQuery(invoiceCandidatesQuery(filter));
  const [ticked, setTicked] = useState<ReadonlyMap<string, boolean>>(new Map());
  const [grouping, setGrouping] = useState<string | null>(null);
  const [details, setDetails] = useState<string[]>(defaultLineDetails);
  const preselected = preselectedIds(timesheetIds);

  if (candidates.isError) return <Alert tone="error">{candidates.error.message}</Alert>;
  const rows = candidates.data?.rows ?? [];
  const chosen = rows.filter((row) => isEntryChosen(row, ticked, preselected));
  const shownGrouping = grouping ?? candidates.data?.defaultGrouping ?? "project_hour";

  const setAll = (value: boolean) => setTicked(new Map(rows.map((row) => [row.id, value])));
  const create = () =>
    void navigate({
      to: "/documents/$type/create",
      params: { type: "invoice" },
      search: invoiceCreateSearch(
        accountId,
        chosen.map((row) => row.id),
        shownGrouping,
        details,
      ),
    });

  return (
    <>
      <HoursEntriesCard
        entries={rows}
        pending={candidates.isPending}
        emptyText={t(
          "label.no_hours_to_invoice",
          "No hours to invoice. Hours already on an invoice, still running, or without a task are not listed.",
        )}
        isChosen={(row) => isEntryChosen(row, ticked, preselected)}
        onChoose={(row, value) => setTicked((current) => new Map(current).set(row.id, value))}
        onChooseAll={setAll}
        taskNote={(row) => (row.billable ? null : <Badge>{t("label.not_billable", "Not billable")}</Badge>)}
        extraColumn={{ label: t("label.external_note", "External note"), cell: (row) => row.note ?? "" }}
        rowClassName={(row) => (row.billable ? undefined : "text-muted")}
      />
      <div className="card mb-3">
        <div className="card-body">
          <h2 className="h6">{t("label.invoice_lines", "Invoice lines")}</h2>
          <FormField
            label={t("label.lines", "Lines")}
            help={t(
              "help.invoice_lines_priced",
              "Each line is priced by its project's invoice method: the project, task or team member hourly rate.",
            )}
          >
            <NativeSelect
              value={shownGrouping}
              clearable={false}
              options={invoiceLineGroupings()}
              onChange={setGrouping}
            />
          </FormField>
          {shownGrouping === "detail_item" ? (
            <fieldset className="mb-3">
              <legend className="form-label fs-6">
                {t("label.describe_each_line", "Describe each line with")}
              </legend>
              {invoiceLineDetails().map((detail) => (
                <div key={detail.value} className="form-check form-check-inline">
                  <input
                    id={`line-detail-${detail.value}`}
                    type="checkbox"
                    className="form-check-input"
                    checked={details.includes(detail.value)}
                    onChange={(event) =>
                      setDetails((current) =>
                        event.target.checked
                          ? [...current, detail.value]
                          : current.filter((value) => value !== detail.value),
                      )
                    }
                  />
                  <label className="form-check-label" htmlFor={`line-detail-${detail.value}`}>
                    {detail.label}
                  </label>
                </div>
              ))}
            </fieldset>
          ) : null}
          <div className="d-flex justify-content-end">
            <Button variant="primary" disabled={chosen.length === 0} onClick={create}>
              {t("label.create_invoice", "Create invoice")}
            </Button>
          </div>
        </div>
      </div>
    </>
  );
}
