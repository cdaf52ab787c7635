import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { ReportExportButton } from "../../foundation/ui/reportBlocks/ReportExportButton";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { AmountInput } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  teamMembersExportPath,
  teamMembersQuery,
  useAddMember,
  useAddMembers,
  useRemoveMember,
  useSaveMemberBilling,
  type MemberBilling,
  type SyncedTariff,
  type TeamMember,
} from "../api/teams";
import { numberText } from "../model/projectForm";
import { decimalCell, leaveCell, memberName } from "./memberCells";
import { TariffSyncButton } from "./TariffSyncButton";

export type TeamMembersPageProps = { teamId: string };

type BillingDraft = {
  isBillable: boolean;
  memberBudget: string;
  memberDailyRate: string;
  memberHourlyRate: string;
};

const draftOf = (member: TeamMember): BillingDraft => ({
  isBillable: member.isBillable,
  memberBudget: numberText(member.memberBudget),
  memberDailyRate: numberText(member.memberDailyRate),
  memberHourlyRate: numberText(member.memberHourlyRate),
});

const orNull = (text: string) => (text.trim() === "" ? null : text);

/** A team's members at /project/teams/$id/members: add them, edit their billing, preview tariffs. */
export function TeamMembersPage({ teamId }: TeamMembersPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const members = useQuery(teamMembersQuery(teamId));
  const add = useAddMember(teamId);
  const addMany = useAddMembers(teamId);
  const saveBilling = useSaveMemberBilling(teamId);
  const remove = useRemoveMember(teamId);
  const [chosen, setChosen] = useState("");
  const [bulk, setBulk] = useState<string[]>([]);
  const [synced, setSynced] = useState<Record<string, SyncedTariff>>({});
  const [editing, setEditing] = useState<Record<string, BillingDraft>>({});

  const data = members.data;
  const count = data?.members.length ?? 0;
  const available = data?.availableContacts ?? [];

  const saveRow = (member: TeamMember, draft: BillingDraft) => {
    const billing: MemberBilling = {
      isBillable: draft.isBillable,
      memberBudget: orNull(draft.memberBudget),
      memberDailyRate: orNull(draft.memberDailyRate),
      memberHourlyRate: orNull(draft.memberHourlyRate),
    };
    saveBilling.mutate(
      { lineId: member.id, billing },
      {
        onSuccess: () => {
          flash.success("team_member_update_success", "Member billing updated.");
          setEditing(({ [member.id]: _done, ...rest }) => rest);
        },
        onError: (error) => flash.toast.error(error.message || "Could not update the member."),
      },
    );
  };

  const removeRow = async (member: TeamMember) => {
    const confirmed = await confirm({
      title: t("label.remove_member", "Remove member"),
      tone: "danger",
      confirmLabel: t("label.remove", "Remove"),
      body: t("label.remove_member_question", "Remove this member from the team?"),
    });
    if (!confirmed) return;
    remove.mutate(member.id, {
      onSuccess: () => flash.success("team_member_delete_success", "Member removed from the team."),
      onError: (error) => flash.toast.error(error.message || "Could not remove the member."),
    });
  };

  const amountField = (
    member: TeamMember,
    draft: BillingDraft,
    field: keyof Omit<BillingDraft, "isBillable">,
    label: string,
  ) => (
    <AmountInput
      size="sm"
      min={0}
      aria-label={label}
      value={draft[field]}
      onChange={(event) =>
        setEditing((current) => ({ ...current, [member.id]: { ...draft, [field]: event.target.value } }))
      }
    />
  );

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/project/teams" }}
        recordName={
          data
            ? `${data.team.name} — ${t("label.members", "Members")}`
            : t("label.team_members", "Team Members")
        }
        badges={
          <Badge>
            {String(count)}
            {count === 1 ? t("label.member_suffix", " member") : t("label.members_suffix", " members")}
          </Badge>
        }
      />
      {members.isError ? <Alert tone="error">{members.error.message}</Alert> : null}
      {available.length > 0 ? (
        <div className="row g-3 mb-3">
          <div className="col-lg-6">
            <div className="d-flex flex-wrap align-items-center gap-2">
              <select
                className="form-select form-select-sm w-auto"
                aria-label={t("label.select_contact_to_add", "— Select contact to add —")}
                value={chosen}
                onChange={(event) => setChosen(event.target.value)}
              >
                <option value="">{t("label.select_contact_to_add", "— Select contact to add —")}</option>
                {available.map((contact) => (
                  <option key={contact.id} value={contact.id}>
                    {contact.name}
                  </option>
                ))}
              </select>
              <Button
                size="sm"
                disabled={chosen === "" || add.isPending}
                onClick={() =>
                  add.mutate(chosen, {
                    onSuccess: () => {
                      flash.success("team_member_add_success", "Member added to the team.");
                      setChosen("");
                    },
                  })
                }
              >
                {t("label.add_member", "Add member")}
              </Button>
              {chosen !== "" ? (
                <TariffSyncButton
                  memberIds={[chosen]}
                  accountId={null}
                  projectId={null}
                  label={t("label.preview_tariff", "Preview tariff")}
                  onSynced={(rows) =>
                    setSynced((current) => ({
                      ...current,
                      ...Object.fromEntries(rows.map((row) => [row.id, row])),
                    }))
                  }
                />
              ) : null}
              {add.isError ? <span className="text-danger small">{add.error.message}</span> : null}
            </div>
            {Object.keys(synced).length > 0 ? (
              <Alert tone="info" className="mt-2">
                <strong>{t("label.synced_tariffs", "Synced tariffs")}</strong>
                <ul className="mb-0">
                  {Object.values(synced).map((row) => (
                    <li key={row.id}>
                      {row.id}
                      {t("label.synced_rate", ": rate ")}
                      {String(row.memberHourlyRate ?? "—")}
                      {t("label.synced_budget", ", budget ")}
                      {String(row.memberBudget ?? "—")}
                    </li>
                  ))}
                </ul>
              </Alert>
            ) : null}
          </div>
          <div className="col-lg-6">
            <div className="card">
              <div className="card-body">
                <h2 className="h6">{t("label.bulk_assign_members", "Bulk assign members")}</h2>
                <select
                  multiple
                  className="form-select form-select-sm mb-2"
                  aria-label={t("label.bulk_assign_members", "Bulk assign members")}
                  value={bulk}
                  onChange={(event) =>
                    setBulk([...event.target.selectedOptions].map((option) => option.value))
                  }
                >
                  {available.map((contact) => (
                    <option key={contact.id} value={contact.id}>
                      {contact.name}
                    </option>
                  ))}
                </select>
                <div className="d-flex align-items-center gap-2">
                  <Button
                    size="sm"
                    disabled={bulk.length === 0 || addMany.isPending}
                    onClick={() =>
                      addMany.mutate(bulk, {
                        onSuccess: () => {
                          flash.success(
                            "team_members_bulk_add_success",
                            "Added {{count}} members to the team.",
                            {
                              count: bulk.length,
                            },
                          );
                          setBulk([]);
                        },
                      })
                    }
                  >
                    {bulk.length > 0
                      ? t("label.add_count_selected", {
                          defaultValue: "Add {{count}} selected",
                          count: bulk.length,
                        })
                      : t("label.add_selected", "Add selected")}
                  </Button>
                  {addMany.isError ? (
                    <span className="text-danger small">{addMany.error.message}</span>
                  ) : null}
                </div>
              </div>
            </div>
          </div>
        </div>
      ) : null}
      <div className="d-flex justify-content-end mb-2">
        <ReportExportButton reportPath={teamMembersExportPath(teamId)} />
      </div>
      {!data ? (
        members.isError ? null : (
          <p className="text-muted">{t("label.loading", "Loading…")}</p>
        )
      ) : data.members.length === 0 ? (
        <p className="text-muted">{t("label.no_members_in_team", "No members in this team yet.")}</p>
      ) : (
        <div className="table-responsive">
          <table className="table table-sm align-middle">
            <thead>
              <tr>
                <th>{t("label.name", "Name")}</th>
                <th>{t("label.email", "Email")}</th>
                <th>{t("label.billable", "Billable")}</th>
                <th className="text-end">{t("label.budget", "Budget")}</th>
                <th className="text-end">{t("label.daily_rate", "Daily rate")}</th>
                <th className="text-end">{t("label.hourly_rate", "Hourly rate")}</th>
                <th className="text-end">{t("label.cost_rate", "Cost rate")}</th>
                <th className="text-end">{t("label.weekly_capacity_short", "Weekly cap.")}</th>
                <th className="text-end">{t("label.away_4_weeks", "Away (4 wks)")}</th>
                <th aria-label={t("label.actions", "Actions")} />
              </tr>
            </thead>
            <tbody>
              {data.members.map((member) => {
                const draft = editing[member.id];
                const name = memberName(member) ?? t("label.unnamed", "(unnamed)");
                const leave = leaveCell(member.leaveDaysNext4Weeks);
                return (
                  <tr key={member.id}>
                    <td>{name}</td>
                    <td>{member.email ?? ""}</td>
                    {draft ? (
                      <>
                        <td>
                          <input
                            type="checkbox"
                            className="form-check-input"
                            aria-label={`${t("label.billable", "Billable")}: ${name}`}
                            checked={draft.isBillable}
                            onChange={(event) =>
                              setEditing((current) => ({
                                ...current,
                                [member.id]: { ...draft, isBillable: event.target.checked },
                              }))
                            }
                          />
                        </td>
                        <td>{amountField(member, draft, "memberBudget", t("label.budget", "Budget"))}</td>
                        <td>
                          {amountField(member, draft, "memberDailyRate", t("label.daily_rate", "Daily rate"))}
                        </td>
                        <td>
                          {amountField(
                            member,
                            draft,
                            "memberHourlyRate",
                            t("label.hourly_rate", "Hourly rate"),
                          )}
                        </td>
                      </>
                    ) : (
                      <>
                        <td>{member.isBillable ? "✓" : "—"}</td>
                        <td className="text-end">{decimalCell(member.memberBudget)}</td>
                        <td className="text-end">{decimalCell(member.memberDailyRate)}</td>
                        <td className="text-end">{decimalCell(member.memberHourlyRate)}</td>
                      </>
                    )}
                    <td className="text-end">{decimalCell(member.hourlyRateCost)}</td>
                    <td className="text-end">{decimalCell(member.weeklyCapacity)}</td>
                    <td className="text-end">
                      {leave.tone === "unknown" ? (
                        <span title={t("label.leave_unknown", "Not linked to an employee — leave unknown")}>
                          —
                        </span>
                      ) : (
                        <span className={leave.tone === "away" ? "text-warning fw-semibold" : "text-muted"}>
                          {leave.text}
                        </span>
                      )}
                    </td>
                    <td className="text-end text-nowrap">
                      {draft ? (
                        <>
                          <Button
                            size="sm"
                            disabled={saveBilling.isPending}
                            onClick={() => saveRow(member, draft)}
                          >
                            {t("label.save", "Save")}
                          </Button>{" "}
                          <Button
                            size="sm"
                            variant="secondary"
                            onClick={() => setEditing(({ [member.id]: _dropped, ...rest }) => rest)}
                          >
                            {t("label.cancel", "Cancel")}
                          </Button>
                        </>
                      ) : (
                        <>
                          <Button
                            size="sm"
                            variant="soft"
                            onClick={() =>
                              setEditing((current) => ({ ...current, [member.id]: draftOf(member) }))
                            }
                          >
                            {t("label.edit_billing", "Edit billing")}
                          </Button>{" "}
                          <Button size="sm" variant="ghost" onClick={() => void removeRow(member)}>
                            {t("label.remove", "Remove")}
                          </Button>
                        </>
                      )}
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
    </div>
  );
}
