import { useQuery } from "@tanstack/react-query";
import { Fragment, useState } from "react";
import { useTranslation } from "react-i18next";
import { HelpSteps } from "../../foundation/ui/EmptyState";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useToast } from "../../foundation/ui/ToastProvider";
import {
  changeFirmPermissions,
  practicesQuery,
  revokeFirm,
  useCompanyAccessWrite,
} from "../api/companyAccess";
import type { CompanyUserFormOptions } from "../api/companyUserFormOptions";
import { partyName, shortDate } from "../model/companyAccess";
import { grantFromPreset, type PermissionGrant } from "../permissions/permissionGrant";
import { FirmGrantEditor } from "./FirmGrantEditor";

type FirmId = string | number;

/** The firms that can open the company's books, who at each may do so, and what they may do. */
export function FirmsWithAccessTab({ options }: { options: CompanyUserFormOptions | undefined }) {
  const { t } = useTranslation();
  const toast = useToast();
  const confirm = useConfirm();
  const practices = useQuery(practicesQuery());
  const [editing, setEditing] = useState<FirmId | null>(null);
  const save = useCompanyAccessWrite(({ id, roles }: { id: FirmId; roles: PermissionGrant }) =>
    changeFirmPermissions(id, roles),
  );
  const revoke = useCompanyAccessWrite((id: FirmId) => revokeFirm(id));

  const onRevoke = async (id: FirmId) => {
    const confirmed = await confirm({
      body: t("label.revoke_practice_access_confirm", {
        defaultValue: "Revoke this firm’s access to your company? Their staff will lose access.",
      }),
      confirmLabel: t("label.revoke", { defaultValue: "Revoke" }),
      tone: "danger",
    });
    if (confirmed) revoke.mutate(id, { onError: (error) => toast.error(error.message) });
  };

  let list;
  if (practices.error) list = <p className="text-danger">{practices.error.message}</p>;
  else if (!practices.data) list = <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  else if (practices.data.length === 0)
    list = (
      <p className="text-muted">
        {t("label.no_firm_has_access", { defaultValue: "No accounting firm has access to this company." })}
      </p>
    );
  else
    list = (
      <div className="table-responsive">
        <table className="table align-middle">
          <thead>
            <tr>
              <th scope="col">{t("label.firm", { defaultValue: "Firm" })}</th>
              <th scope="col">
                {t("label.who_can_open_your_books", { defaultValue: "Who can open your books" })}
              </th>
              <th scope="col">{t("label.added", { defaultValue: "Added" })}</th>
              <th scope="col" aria-label={t("label.actions", { defaultValue: "Actions" })} />
            </tr>
          </thead>
          <tbody>
            {practices.data.map((firm) => {
              const id = firm.providerOwnerId;
              const emails = firm.staff.map((member) => member.email).filter(Boolean);
              const revoking = revoke.isPending && revoke.variables === id;
              return (
                <Fragment key={id}>
                  <tr>
                    <td>{partyName(firm.practiceName, id)}</td>
                    <td>
                      {emails.length > 0
                        ? emails.join(", ")
                        : t("label.nobody_at_the_firm_yet", { defaultValue: "Nobody yet" })}
                    </td>
                    <td>{shortDate(firm.createdOn)}</td>
                    <td className="text-end text-nowrap">
                      <button
                        type="button"
                        className="btn btn-sm btn-outline-secondary me-2"
                        disabled={!options}
                        onClick={() => setEditing(editing === id ? null : id)}
                      >
                        {t("label.permissions", { defaultValue: "Permissions" })}
                      </button>
                      <button
                        type="button"
                        className="btn btn-sm btn-outline-danger"
                        disabled={revoking}
                        onClick={() => void onRevoke(id)}
                      >
                        {revoking
                          ? t("label.revoking", { defaultValue: "Revoking…" })
                          : t("label.revoke", { defaultValue: "Revoke" })}
                      </button>
                    </td>
                  </tr>
                  {editing === id && options && (
                    <tr>
                      <td colSpan={4}>
                        <FirmGrantEditor
                          title={t("help.change_what_firm_may_do", {
                            defaultValue: "Change what this firm may do in your books",
                          })}
                          options={options}
                          initial={grantFromPreset(options.permissionMatrix, firm.roles)}
                          submitLabel={t("label.save_permissions", { defaultValue: "Save permissions" })}
                          busyLabel={t("label.saving", { defaultValue: "Saving…" })}
                          busy={save.isPending}
                          note={t("help.permission_edit_applies_now", {
                            defaultValue:
                              "This applies immediately, including to their staff who are already working in your books.",
                          })}
                          onCancel={() => setEditing(null)}
                          onSubmit={(roles) =>
                            save.mutate(
                              { id, roles },
                              {
                                onSuccess: () => setEditing(null),
                                onError: (error) => toast.error(error.message),
                              },
                            )
                          }
                        />
                      </td>
                    </tr>
                  )}
                </Fragment>
              );
            })}
          </tbody>
        </table>
      </div>
    );
  return (
    <>
      <HelpSteps
        plain
        lead={t("help.accountants_lead2", {
          defaultValue:
            "The firms that can open your books right now, and exactly who at each of them can do it. A firm is kept apart from your own people because you take one away all at once, rather than one person at a time.",
        })}
        steps={[
          t("help.accountants_have_step1", {
            defaultValue: "Each firm sees only what you granted it — set by you, never by them.",
          }),
          t("help.accountants_have_step2", {
            defaultValue:
              "Only the colleagues the firm assigns to you can open your company. They are named here.",
          }),
          t("help.accountants_have_step3", {
            defaultValue: "Revoke removes the whole firm at once, including every one of their staff.",
          }),
        ]}
        note={t("help.accountants_have_note2", {
          defaultValue:
            "Changing what a firm may do takes effect at once, including for their staff who are already working in your books.",
        })}
      />
      <div className="mt-3">{list}</div>
    </>
  );
}
