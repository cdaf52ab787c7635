import { useState } from "react";
import { useTranslation } from "react-i18next";
import { z } from "zod";
import { Button } from "../../foundation/ui/Button";
import { SelectAllBox } from "../../foundation/ui/SelectAllBox";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { postApprovalAction, type ApprovalDetail } from "../api/approvals";
import { distinctDates, isoDateOf } from "../hours/selection";
import { useGuardedMutation } from "../../foundation/actions/useGuardedMutation";

export type ApprovalBulkCardProps = {
  approvalId: string;
  timesheets: ApprovalDetail["timesheets"];
  onDone: () => Promise<unknown>;
};

/** Approves or disapproves every entry on the dates of the chosen entries. */
export function ApprovalBulkCard({ approvalId, timesheets, onDone }: ApprovalBulkCardProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const rows = timesheets.flatMap((entry) => {
    const date = isoDateOf(entry.date);
    return date === null ? [] : [{ ...entry, isoDate: date }];
  });
  const [chosen, setChosen] = useState<ReadonlySet<string>>(new Set());
  const selected = rows.filter((row) => chosen.has(row.id));
  const all = rows.length > 0 && selected.length === rows.length;
  const decide = useGuardedMutation({
    mutationFn: (approved: boolean) =>
      postApprovalAction(
        approvalId,
        "approve-all",
        { dates: distinctDates(selected.map((row) => row.isoDate)), approved },
        z.object({ changed: z.coerce.number().catch(0) }),
      ),
    onSuccess: async ({ changed }) => {
      flash.success("timesheet_approval_bulk_success", "{{count}} timesheets updated.", { count: changed });
      setChosen(new Set());
      await onDone();
    },
    onError: (error) => flash.toast.error(error.message),
  });

  const toggle = (rowId: string) =>
    setChosen((current) => {
      const next = new Set(current);
      if (next.has(rowId)) next.delete(rowId);
      else next.add(rowId);
      return next;
    });

  return (
    <div className="card mb-3">
      <div className="card-header d-flex">
        <strong className="me-auto">{t("label.bulk_approve", "Bulk approve / disapprove")}</strong>
        <span className="small text-muted">
          {String(selected.length)} {t("label.selected", "selected")}
        </span>
      </div>
      <table className="table table-sm mb-0 align-middle">
        <thead>
          <tr>
            <th>
              <SelectAllBox
                checked={all}
                onChange={(every) => setChosen(every ? new Set(rows.map((row) => row.id)) : new Set())}
              />
            </th>
            <th>{t("label.project", "Project")}</th>
            <th>{t("label.date", "Date")}</th>
            <th>{t("label.time", "Time")}</th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.id}>
              <td>
                <input
                  type="checkbox"
                  className="form-check-input"
                  aria-label={`${row.isoDate} ${row.projectName ?? ""}`}
                  checked={chosen.has(row.id)}
                  onChange={() => toggle(row.id)}
                />
              </td>
              <td>{row.projectName ?? "—"}</td>
              <td>{row.date}</td>
              <td>{row.time ?? "—"}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <div className="card-body">
        <div className="d-flex flex-wrap gap-2 align-items-center">
          <Button
            size="sm"
            disabled={selected.length === 0 || decide.isPending}
            onClick={() => decide.mutate(true)}
          >
            {decide.isPending
              ? t("label.working", "Working…")
              : t("label.approve_all_selected", "Approve all selected")}
          </Button>
          <Button
            size="sm"
            variant="secondary"
            disabled={selected.length === 0 || decide.isPending}
            onClick={() => decide.mutate(false)}
          >
            {t("label.disapprove_selected", "Disapprove selected")}
          </Button>
          {selected.length === 0 ? (
            <span className="small text-muted">
              {t("label.select_one_timesheet", "Select at least one timesheet.")}
            </span>
          ) : null}
        </div>
        <p className="form-text mb-0">
          {t("label.bulk_approve_help", "Acts on every timesheet on the selected dates for this owner.")}
        </p>
      </div>
    </div>
  );
}
