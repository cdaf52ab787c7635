import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { fieldErrorsOfFailure } from "../../foundation/api/fieldErrors";
import { Badge } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { HelpSteps } from "../../foundation/ui/EmptyState";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input } from "../../foundation/ui/Input";
import { useToast } from "../../foundation/ui/ToastProvider";
import {
  sentPracticeInvitationsQuery,
  useCompanyAccessWrite,
  useInviteFirm,
  withdrawFirmInvitation,
} from "../api/companyAccess";
import type { CompanyUserFormOptions } from "../api/companyUserFormOptions";
import { partyName, shortDate } from "../model/companyAccess";
import { accountantDefaultGrant, type PermissionGrant } from "../permissions/permissionGrant";
import { PermissionMatrix } from "../permissions/PermissionMatrix";
import { PermissionPresetPicker } from "../permissions/PermissionPresetPicker";

/** The message of a refused invitation: the firm that already has access, a bad code, or the service's. */
function inviteFailure(error: Error, t: ReturnType<typeof useTranslation>["t"]): string {
  const status = (error as { status?: number }).status;
  if (status === 409)
    return t("label.firm_already_has_access", {
      defaultValue: "That firm already has access to this company.",
    });
  if (status === 422)
    return (
      fieldErrorsOfFailure(error).joinCode ??
      t("label.invalid_join_code", { defaultValue: "Invalid join code." })
    );
  return error.message;
}

function InviteFirmTile({ options }: { options: CompanyUserFormOptions | undefined }) {
  const { t } = useTranslation();
  const invite = useInviteFirm();
  const [code, setCode] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [changedGrant, setChangedGrant] = useState<PermissionGrant | null>(null);
  const grant =
    changedGrant ?? (options ? accountantDefaultGrant(options.permissionMatrix, options.presets) : {});

  const submit = () => {
    setError(null);
    invite.mutate(
      { joinCode: code.trim(), roles: grant },
      {
        onSuccess: () => {
          setCode("");
          setChangedGrant(null);
        },
        onError: (failure) => setError(inviteFailure(failure, t)),
      },
    );
  };
  return (
    <FormSection tile title={t("label.invite_a_firm", { defaultValue: "Invite a firm" })}>
      <form
        onSubmit={(event) => {
          event.preventDefault();
          if (code.trim() !== "" && !invite.isPending) submit();
        }}
      >
        <FormField
          label={t("label.the_firms_join_code2", { defaultValue: "The firm’s join code, link or email" })}
          help={t("help.the_firms_join_code2", {
            defaultValue:
              "Their code, a link containing it, or the email address their company is registered under. This is theirs, not yours.",
          })}
          error={error}
        >
          <Input
            placeholder="ABCD-2345"
            value={code}
            onChange={(event) => {
              setCode(event.target.value);
              setError(null);
            }}
            suffix={
              <button
                type="submit"
                className="btn btn-primary"
                disabled={code.trim() === "" || invite.isPending}
              >
                {invite.isPending
                  ? t("label.sending", { defaultValue: "Sending…" })
                  : t("label.send_invitation", { defaultValue: "Send invitation" })}
              </button>
            }
          />
        </FormField>
      </form>
      {options && (
        <>
          <div className="fw-semibold mb-2">
            {t("help.choose_what_firm_may_do", {
              defaultValue: "Choose what this firm may do in your books",
            })}
          </div>
          <PermissionPresetPicker
            presets={options.presets}
            template={options.permissionMatrix}
            onApply={setChangedGrant}
          />
          <p className="text-muted small">
            {t("help.invite_preset_default", {
              defaultValue:
                "Set to the standard Accountant permissions — full access to financial documents and reports, view-only elsewhere. Change anything below before sending.",
            })}
          </p>
          <PermissionMatrix template={options.permissionMatrix} value={grant} onChange={setChangedGrant} />
        </>
      )}
    </FormSection>
  );
}

/** Invitations the company sent to firms by their codes, and the form to send one. */
export function FirmInvitationsTab({ options }: { options: CompanyUserFormOptions | undefined }) {
  const { t } = useTranslation();
  const toast = useToast();
  const confirm = useConfirm();
  const invitations = useQuery(sentPracticeInvitationsQuery());
  const withdraw = useCompanyAccessWrite((id: string | number) => withdrawFirmInvitation(id));

  const onWithdraw = async (id: string | number) => {
    const confirmed = await confirm({
      body: t("label.withdraw_invitation_confirm", {
        defaultValue: "Take this invitation back? Nothing was granted, and you can invite them again later.",
      }),
      confirmLabel: t("label.withdraw", { defaultValue: "Withdraw" }),
    });
    if (confirmed) withdraw.mutate(id, { onError: (error) => toast.error(error.message) });
  };

  let list;
  if (invitations.error) list = <p className="text-danger">{invitations.error.message}</p>;
  else if (!invitations.data) list = <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  else if (invitations.data.length === 0)
    list = (
      <p className="text-muted">
        {t("label.no_invitations_sent", {
          defaultValue: "You have not invited anyone. An invitation waits here until the firm accepts it.",
        })}
      </p>
    );
  else
    list = (
      <table className="table align-middle">
        <thead>
          <tr>
            <th scope="col">{t("label.firm", { defaultValue: "Firm" })}</th>
            <th scope="col">{t("label.sent", { defaultValue: "Sent" })}</th>
            <th scope="col" aria-label={t("label.actions", { defaultValue: "Actions" })} />
          </tr>
        </thead>
        <tbody>
          {invitations.data.map((invitation) => {
            const id = invitation.providerOwnerId;
            return (
              <tr key={id}>
                <td>
                  {partyName(invitation.practiceName, id)}
                  <Badge tone="warning" className="ms-2">
                    {t("label.awaiting_their_answer", { defaultValue: "awaiting their answer" })}
                  </Badge>
                </td>
                <td>{shortDate(invitation.createdOn)}</td>
                <td className="text-end">
                  <button
                    type="button"
                    className="btn btn-sm btn-outline-secondary"
                    disabled={withdraw.isPending && withdraw.variables === id}
                    onClick={() => void onWithdraw(id)}
                  >
                    {t("label.withdraw", { defaultValue: "Withdraw" })}
                  </button>
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
    );
  return (
    <div className="row g-3">
      <div className="col-lg-6">
        <HelpSteps
          plain
          lead={t("help.invitations_client_lead", {
            defaultValue:
              "The other direction: you ask a firm, rather than waiting to be asked. You choose what they may do as you invite them, and accepting cannot widen it.",
          })}
          steps={[
            t("help.invitations_client_step1", {
              defaultValue: "Ask the firm for THEIR join code — theirs, not yours.",
            }),
            t("help.invitations_client_step2", {
              defaultValue: "Choose what they may do in your books, and send.",
            }),
            t("help.invitations_client_step3", {
              defaultValue:
                "It waits until somebody there accepts. Until then nothing is granted and you can take it back.",
            }),
          ]}
          note={t("help.invitations_client_note", {
            defaultValue:
              "An invitation you sent is not an accountant you have — it moves to Firms with access only once they accept.",
          })}
        />
        <div className="mt-3">{list}</div>
      </div>
      <div className="col-lg-6">
        <InviteFirmTile options={options} />
      </div>
    </div>
  );
}
