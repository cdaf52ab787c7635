import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { keyLabel } from "../../../foundation/format/keyLabel";
import { PageHeader } from "../../../foundation/navigation/PageHeader";
import { Alert, Badge } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import {
  leaveBalancesQuery,
  leaveRequestsQuery,
  leaveTypesQuery,
  publicHolidaysQuery,
  useDecideLeave,
  useRunAccrual,
  type LeaveType,
} from "../api/leave";
import { leaveDecisions, leaveStatusTone } from "../model/leave";
import { useEmployeeOptions } from "../shared/useEmployeeOptions";
import { useOnePress } from "../../../foundation/actions/useOnePress";
import { HolidaysTable } from "./HolidaysTable";
import { LeaveRequestDialog } from "./LeaveRequestDialog";
import { LeaveTypeDialog } from "./LeaveTypeDialog";

const decisionLabels = {
  approve: ["label.approve", "Approve"],
  reject: ["label.reject", "Reject"],
  cancel: ["label.cancel", "Cancel"],
} as const;

/** Leave for the current calendar year: requests, balances, types and public holidays. */
export function LeavePage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const [year] = useState(() => new Date().getFullYear());
  const types = useQuery(leaveTypesQuery());
  const balances = useQuery(leaveBalancesQuery(year));
  const requests = useQuery(leaveRequestsQuery());
  const holidays = useQuery(publicHolidaysQuery(year));
  const employees = useEmployeeOptions();
  const decide = useDecideLeave();
  const accrue = useRunAccrual();
  const accrual = useOnePress();
  const [typeDialog, setTypeDialog] = useState<{ leaveType: LeaveType | null } | null>(null);
  const [requesting, setRequesting] = useState(false);

  const failure = types.error ?? balances.error ?? requests.error;
  const loading = types.isLoading || balances.isLoading || requests.isLoading;
  const leaveTypes = types.data ?? [];

  const runAccrual = () =>
    accrual.run(async () => {
      const yes = await confirm({
        title: t("label.run_the_accrual", "Run the accrual"),
        body: t(
          "label.run_accrual_warning",
          "This grants one period’s entitlement to every active employee for {year}. Running it twice grants it twice — there is no way to tell a duplicate run from a legitimate catch-up, so it cannot be undone automatically.",
        ).replace("{year}", String(year)),
        confirmLabel: t("label.run_accrual", "Run accrual"),
      });
      if (!yes) return;
      try {
        const { granted } = await accrue.mutateAsync(year);
        flash.success("leave_accrual_success", "{{granted}} entitlements granted.", { granted });
      } catch (error) {
        flash.toast.error(
          (error as Error).message || t("label.could_not_run_accrual", "Could not run the accrual."),
        );
      }
    });

  const header = (
    <PageHeader
      actions={
        <>
          <Button
            variant="secondary"
            onClick={() => void runAccrual()}
            disabled={leaveTypes.length === 0 || accrual.busy}
            loading={accrual.busy}
          >
            {t("label.run_accrual", "Run accrual")}
          </Button>
          <Button variant="secondary" onClick={() => setTypeDialog({ leaveType: null })}>
            {`+ ${t("label.new_leave_type", "New leave type")}`}
          </Button>
          <Button
            onClick={() => setRequesting(true)}
            disabled={leaveTypes.length === 0 || employees.options.length === 0}
          >
            {`+ ${t("label.request_leave", "Request leave")}`}
          </Button>
        </>
      }
    />
  );

  if (loading || failure) {
    return (
      <div className="container-fluid py-3">
        {header}
        {failure ? (
          <div className="alert alert-danger" role="alert">
            {failure.message}
          </div>
        ) : (
          <p className="text-muted">{t("label.loading", "Loading…")}</p>
        )}
      </div>
    );
  }

  return (
    <div className="container-fluid py-3">
      {header}
      {leaveTypes.length === 0 && (
        <Alert tone="info" className="mb-3">
          {t(
            "label.start_with_leave_type",
            "Start by adding a leave type — annual, sick, unpaid. Nothing is created for you, because a year’s entitlement means a different number of days in every country.",
          )}
        </Alert>
      )}

      <section className="mb-4">
        <h2 className="h5">{t("label.leave_requests", "Leave requests")}</h2>
        <div className="table-responsive">
          <table className="table align-middle">
            <thead>
              <tr>
                <th>{t("label.employee", "Employee")}</th>
                <th>{t("label.type", "Type")}</th>
                <th>{t("label.from", "From")}</th>
                <th>{t("label.to", "To")}</th>
                <th className="text-end">{t("label.quantity", "Quantity")}</th>
                <th>{t("label.status", "Status")}</th>
                <th className="text-end">{t("label.actions", "Actions")}</th>
              </tr>
            </thead>
            <tbody>
              {(requests.data ?? []).length === 0 && (
                <tr>
                  <td colSpan={7} className="text-muted">
                    {t("label.no_leave_requested", "No leave requested yet.")}
                  </td>
                </tr>
              )}
              {requests.data?.map((request) => (
                <tr key={request.id}>
                  <td>{request.employeeName ?? "—"}</td>
                  <td>{request.leaveTypeName ?? "—"}</td>
                  <td>{request.startDate}</td>
                  <td>{request.endDate}</td>
                  <td className="text-end">{request.quantity}</td>
                  <td>
                    <Badge tone={leaveStatusTone(request.status)}>{keyLabel(request.status)}</Badge>
                  </td>
                  <td className="text-end text-nowrap">
                    {leaveDecisions(request.status).map((decision) => (
                      <Button
                        key={decision}
                        size="sm"
                        variant={decision === "cancel" ? "ghost" : "soft"}
                        className={decision === "cancel" ? "text-danger ms-1" : "ms-1"}
                        disabled={decide.isPending}
                        onClick={() =>
                          decide.mutate(
                            { id: request.id, decision },
                            {
                              onSuccess: () =>
                                flash.success("leave_decision_success", "Leave request updated."),
                              onError: (error) =>
                                flash.toast.error(
                                  error.message ||
                                    t("label.could_not_update_request", "Could not update the request."),
                                ),
                            },
                          )
                        }
                      >
                        {t(...decisionLabels[decision])}
                      </Button>
                    ))}
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      </section>

      <section className="mb-4">
        <h2 className="h5">{`${t("label.balances", "Balances")} — ${year}`}</h2>
        <div className="table-responsive">
          <table className="table align-middle">
            <thead>
              <tr>
                <th>{t("label.employee", "Employee")}</th>
                <th>{t("label.type", "Type")}</th>
                <th className="text-end">{t("label.accrued", "Accrued")}</th>
                <th className="text-end">{t("label.carried_over", "Carried over")}</th>
                <th className="text-end">{t("label.taken", "Taken")}</th>
                <th className="text-end">{t("label.pending", "Pending")}</th>
                <th className="text-end">{t("label.available", "Available")}</th>
              </tr>
            </thead>
            <tbody>
              {(balances.data ?? []).length === 0 && (
                <tr>
                  <td colSpan={7} className="text-muted">
                    {t(
                      "label.no_balances_yet",
                      "No balances yet — run the accrual to grant this period’s entitlement.",
                    )}
                  </td>
                </tr>
              )}
              {balances.data?.map((balance) => (
                <tr key={balance.id}>
                  <td>{balance.employeeName ?? "—"}</td>
                  <td>{balance.leaveTypeName ?? "—"}</td>
                  <td className="text-end">{balance.accrued}</td>
                  <td className="text-end">{balance.carriedOver}</td>
                  <td className="text-end">{balance.taken}</td>
                  <td className="text-end text-muted">{balance.pending}</td>
                  <td className="text-end fw-bold">{balance.available}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      </section>

      <section className="mb-4">
        <h2 className="h5">{t("label.leave_types", "Leave types")}</h2>
        <div className="table-responsive">
          <table className="table align-middle">
            <thead>
              <tr>
                <th>{t("label.name", "Name")}</th>
                <th>{t("label.unit", "Unit")}</th>
                <th>{t("label.paid", "Paid")}</th>
                <th className="text-end">{t("label.accrual_per_period", "Accrual per period")}</th>
                <th className="text-end">{t("label.max_carry_over", "Max carry-over")}</th>
                <th />
              </tr>
            </thead>
            <tbody>
              {leaveTypes.length === 0 && (
                <tr>
                  <td colSpan={6} className="text-muted">
                    {t("label.no_leave_types_yet", "No leave types yet.")}
                  </td>
                </tr>
              )}
              {leaveTypes.map((leaveType) => (
                <tr key={leaveType.id}>
                  <td>{leaveType.name}</td>
                  <td>{leaveType.unit}</td>
                  <td>{leaveType.isPaid ? t("label.yes", "Yes") : t("label.no", "No")}</td>
                  <td className="text-end">{leaveType.accrualRatePerPeriod}</td>
                  <td className="text-end">{leaveType.maxCarryover ?? t("label.none", "None")}</td>
                  <td className="text-end">
                    <Button size="sm" variant="soft" onClick={() => setTypeDialog({ leaveType })}>
                      {t("label.edit", "Edit")}
                    </Button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      </section>

      <HolidaysTable year={year} holidays={holidays.data ?? []} />

      {typeDialog && <LeaveTypeDialog leaveType={typeDialog.leaveType} onClose={() => setTypeDialog(null)} />}
      {requesting && (
        <LeaveRequestDialog
          employees={employees.options}
          leaveTypes={leaveTypes.map((leaveType) => ({ value: leaveType.id, label: leaveType.name }))}
          onClose={() => setRequesting(false)}
        />
      )}
    </div>
  );
}
