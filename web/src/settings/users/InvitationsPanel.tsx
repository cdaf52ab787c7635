import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { fieldErrorsOfFailure } from "../../foundation/api/fieldErrors";
import { Badge, type Tone } from "../../foundation/ui/Badge";
import { HelpSteps } from "../../foundation/ui/EmptyState";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { useToast } from "../../foundation/ui/ToastProvider";
import { companyUserFormOptionsQuery, type CompanyUserFormOptions } from "../api/companyUserFormOptions";
import { companyInvitationsQuery, useRevokeInvitation, useSendInvitation } from "../api/companyUsers";
import { shortDate } from "../model/companyAccess";
import { emptyPermissionGrant, type PermissionGrant } from "../permissions/permissionGrant";
import { GrantEditor } from "./GrantEditor";

const statusTones: Record<string, Tone> = { pending: "warning", accepted: "success" };

function InviteForm({ options }: { options: CompanyUserFormOptions | undefined }) {
  const { t } = useTranslation();
  const toast = useToast();
  const send = useSendInvitation();
  const [email, setEmail] = useState("");
  const [changedGrant, setChangedGrant] = useState<PermissionGrant | null>(null);
  const [emailError, setEmailError] = useState<string | null>(null);
  const grant = changedGrant ?? (options ? emptyPermissionGrant(options.permissionMatrix) : {});

  const submit = async () => {
    setEmailError(null);
    try {
      await send.mutateAsync({ email, roles: grant });
      setEmail("");
      setChangedGrant(null);
    } catch (error) {
      if ((error as { status?: number }).status === 422) {
        setEmailError(
          fieldErrorsOfFailure(error).email ?? t("label.invalid_input", { defaultValue: "Invalid input." }),
        );
      } else toast.error((error as Error).message);
    }
  };
  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        if (email.trim() !== "" && !send.isPending) void submit();
      }}
    >
      <FormField label={t("label.email", { defaultValue: "Email" })} error={emailError}>
        <Input
          type="email"
          placeholder="name@example.com"
          value={email}
          onChange={(event) => setEmail(event.target.value)}
          suffix={
            <button
              type="submit"
              className="btn btn-primary"
              disabled={email.trim() === "" || send.isPending}
            >
              {send.isPending
                ? t("label.sending", { defaultValue: "Sending…" })
                : t("label.send_invite", { defaultValue: "Send invite" })}
            </button>
          }
        />
      </FormField>
      {options && (
        <>
          <div className="qv-eyebrow mb-2">{t("label.permissions", { defaultValue: "Permissions" })}</div>
          <GrantEditor options={options} value={grant} onChange={setChangedGrant} />
        </>
      )}
    </form>
  );
}

/** Invitations by e-mail: who was invited, with revoke, and the form to invite someone new. */
export function InvitationsPanel() {
  const { t } = useTranslation();
  const toast = useToast();
  const [open, setOpen] = useState(false);
  const invitations = useQuery(companyInvitationsQuery());
  const options = useQuery({ ...companyUserFormOptionsQuery(), enabled: open });
  const revoke = useRevokeInvitation();
  const pending = (invitations.data ?? []).filter((invitation) => invitation.status === "pending").length;

  if (!open) {
    return (
      <div className="d-flex align-items-center gap-3 mb-3">
        <button type="button" className="btn btn-soft" onClick={() => setOpen(true)}>
          <i className="fas fa-envelope me-1" aria-hidden="true" />
          {t("label.invite_by_email", { defaultValue: "Invite by email" })}
        </button>
        {pending > 0 && (
          <span className="text-muted">
            {t("label.awaiting_acceptance", { defaultValue: "{{n}} awaiting acceptance", n: pending })}
          </span>
        )}
      </div>
    );
  }
  let list;
  if (invitations.error) list = <p className="text-danger">{invitations.error.message}</p>;
  else if (!invitations.data) list = <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  else if (invitations.data.length === 0)
    list = (
      <p className="text-muted">{t("label.no_invitations_yet", { defaultValue: "No invitations yet." })}</p>
    );
  else
    list = (
      <table className="table table-sm align-middle">
        <tbody>
          {invitations.data.map((invitation) => (
            <tr key={invitation.id}>
              <td>{invitation.email}</td>
              <td>
                <Badge tone={statusTones[invitation.status] ?? "neutral"}>
                  {t(`label.invitation_status_${invitation.status}`, { defaultValue: invitation.status })}
                </Badge>
              </td>
              <td>{shortDate(invitation.createdOn)}</td>
              <td className="text-end">
                {invitation.status === "pending" && (
                  <button
                    type="button"
                    className="btn btn-sm btn-outline-danger"
                    disabled={revoke.isPending}
                    onClick={() =>
                      revoke.mutate(invitation.id, { onError: (error) => toast.error(error.message) })
                    }
                  >
                    {t("label.revoke", { defaultValue: "Revoke" })}
                  </button>
                )}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    );
  return (
    <section className="card mb-3">
      <HelpSteps
        lead={t("help.invite_user_lead", {
          defaultValue:
            "Send someone an invitation instead of creating their login here. They sign in with an email address they already own, and you never handle a password for them.",
        })}
        steps={[
          t("help.invite_user_step1", {
            defaultValue: "Type their email address and tick what they may see and change.",
          }),
          t("help.invite_user_step2", {
            defaultValue: "We email them a link. They have 14 days to use it before it stops working.",
          }),
          t("help.invite_user_step3", {
            defaultValue: "They sign in with that same address and they are in — you approve nothing else.",
          }),
        ]}
        note={t("help.invite_user_note", {
          defaultValue:
            "Nothing happens until they accept. Until then the invitation sits at “pending” and Revoke takes it back.",
        })}
      />
      <div className="card-body">
        <div className="qv-eyebrow mb-2">
          {t("label.people_you_have_invited", { defaultValue: "People you have invited" })}
        </div>
        {list}
        <div className="d-flex align-items-center mb-2 mt-3">
          <div className="qv-eyebrow">
            {t("label.invite_someone_new", { defaultValue: "Invite someone new" })}
          </div>
          <button
            type="button"
            className="btn btn-sm btn-outline-secondary ms-auto"
            onClick={() => setOpen(false)}
          >
            {t("label.close", { defaultValue: "Close" })}
          </button>
        </div>
        <InviteForm options={options.data} />
      </div>
    </section>
  );
}
