import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { Tooltip } from "../../foundation/ui/Tooltip";
import { leadsQuery, useChangeLeadStatus, useDeleteLead, type Lead } from "../api/leads";
import { leadFilterOptions, leadStatusLabel, leadStatusTone, scoreTooltip } from "../model/leads";
import { useTranslate } from "../model/useTranslate";
import { LeadConvertDialog } from "./LeadConvertDialog";
import { LeadEditorDialog } from "./LeadEditorDialog";
import { WebLeadDialog } from "./WebLeadDialog";

type Dialog =
  { kind: "edit"; lead: Lead | null } | { kind: "convert"; lead: Lead } | { kind: "webLead" } | null;

/** Leads: somebody who might become a customer, scored, worked and converted. */
export function LeadsPage() {
  const { t } = useTranslation();
  const translate = useTranslate();
  const flash = useFlash();
  const confirm = useConfirm();
  const [filter, setFilter] = useState("");
  const [dialog, setDialog] = useState<Dialog>(null);
  const leads = useQuery(leadsQuery(filter));
  const changeStatus = useChangeLeadStatus();
  const deleteLead = useDeleteLead();
  const dash = <span className="text-muted">—</span>;

  const disqualify = (lead: Lead) =>
    changeStatus.mutate(
      { id: lead.id, status: "unqualified" },
      {
        onSuccess: () => flash.success("lead_status_success", "Lead updated."),
        onError: (error) =>
          flash.toast.error(error.message || t("message.lead_update_failed", "Could not update the lead.")),
      },
    );
  const remove = async (lead: Lead) => {
    const confirmed = await confirm({
      title: t("label.delete_lead", "Delete lead"),
      body: t("message.delete_lead_confirm", "Move this lead to the recycle bin?"),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!confirmed) return;
    deleteLead.mutate(lead.id, {
      onSuccess: () => flash.success("lead_delete_success", "Lead deleted."),
      onError: (error) =>
        flash.toast.error(error.message || t("message.lead_delete_failed", "Could not delete the lead.")),
    });
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader
        title={t("label.leads", "Leads")}
        actions={
          <div className="d-flex gap-2">
            <Button
              variant="secondary"
              iconStart={<i className="fas fa-globe" aria-hidden="true" />}
              onClick={() => setDialog({ kind: "webLead" })}
            >
              {t("label.web_to_lead_form", "Web-to-lead form")}
            </Button>
            <Button onClick={() => setDialog({ kind: "edit", lead: null })}>
              {t("label.new_lead_button", "+ New lead")}
            </Button>
          </div>
        }
      />
      <div className="d-flex align-items-center gap-2 mb-3">
        <label htmlFor="lead-filter" className="form-label mb-0">
          {t("label.show", "Show")}
        </label>
        <NativeSelect
          id="lead-filter"
          className="w-auto"
          clearable={false}
          value={filter}
          onChange={setFilter}
          options={leadFilterOptions(leads.data?.counts ?? {}, translate)}
        />
      </div>
      {leads.isError ? (
        <Alert tone="error">{leads.error.message}</Alert>
      ) : !leads.data ? (
        <p>{t("label.loading", "Loading…")}</p>
      ) : leads.data.leads.length === 0 ? (
        <p className="text-muted">
          {t(
            "label.no_leads",
            "No leads here. A lead is somebody who might become a customer — they stay out of the account list until you convert them.",
          )}
        </p>
      ) : (
        <Card padding="none">
          <div className="table-responsive">
            <table className="table table-sm align-middle mb-0">
              <thead>
                <tr>
                  <th className="text-end">{t("label.score", "Score")}</th>
                  <th>{t("label.name", "Name")}</th>
                  <th>{t("label.company", "Company")}</th>
                  <th>{t("label.email", "Email")}</th>
                  <th>{t("label.source", "Source")}</th>
                  <th>{t("label.status", "Status")}</th>
                  <th aria-label={t("label.actions", "Actions")} />
                </tr>
              </thead>
              <tbody>
                {leads.data.leads.map((lead) => (
                  <tr key={lead.id} data-lead-id={lead.id}>
                    <td className="text-end text-nowrap">
                      <Tooltip
                        label={
                          <span style={{ whiteSpace: "pre-line" }}>{scoreTooltip(lead, translate)}</span>
                        }
                      >
                        <span tabIndex={0} data-testid="lead-score">
                          {lead.scorePinned && (
                            <i
                              className="fas fa-thumbtack text-muted me-1"
                              role="img"
                              aria-label={t("label.set_by_hand", "Set by hand")}
                            />
                          )}
                          {lead.score}
                        </span>
                      </Tooltip>
                    </td>
                    <td>{lead.displayName || dash}</td>
                    <td>{lead.company ?? dash}</td>
                    <td>{lead.email ?? dash}</td>
                    <td>{lead.source ? translate(`label.lead_source.${lead.source}`, lead.source) : dash}</td>
                    <td className="text-nowrap">
                      <Badge tone={leadStatusTone(lead.status)}>
                        {leadStatusLabel(lead.status, translate)}
                      </Badge>
                      {lead.convertedAccountId && (
                        <Link
                          className="small ms-2"
                          to="/account/view/$id"
                          params={{ id: lead.convertedAccountId }}
                        >
                          {t("label.view_account", "View account")}
                        </Link>
                      )}
                    </td>
                    <td className="text-end">
                      {lead.canConvert && (
                        <RowActionsMenu
                          label={t("label.actions", "Actions")}
                          actions={[
                            {
                              key: "convert",
                              label: t("label.convert", "Convert"),
                              icon: "fa-user-check",
                              onClick: () => setDialog({ kind: "convert", lead }),
                            },
                            {
                              key: "disqualify",
                              label: t("label.disqualify", "Disqualify"),
                              icon: "fa-ban",
                              hidden: lead.status === "unqualified",
                              onClick: () => disqualify(lead),
                            },
                            {
                              key: "edit",
                              label: t("label.edit", "Edit"),
                              icon: "fa-pen",
                              onClick: () => setDialog({ kind: "edit", lead }),
                            },
                            {
                              key: "delete",
                              label: t("label.delete", "Delete"),
                              icon: "fa-trash",
                              danger: true,
                              onClick: () => void remove(lead),
                            },
                          ]}
                        />
                      )}
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        </Card>
      )}
      {dialog?.kind === "edit" && <LeadEditorDialog lead={dialog.lead} onClose={() => setDialog(null)} />}
      {dialog?.kind === "convert" && <LeadConvertDialog lead={dialog.lead} onClose={() => setDialog(null)} />}
      {dialog?.kind === "webLead" && <WebLeadDialog onClose={() => setDialog(null)} />}
    </div>
  );
}
