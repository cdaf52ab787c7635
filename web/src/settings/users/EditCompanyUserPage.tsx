import { useQuery } from "@tanstack/react-query";
import { useParams } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { companyUserFormOptionsQuery } from "../api/companyUserFormOptions";
import { companyUserQuery, useChangeCompanyUser } from "../api/companyUsers";
import { changeUserBody, companyUserShortName, formFromUser } from "../model/companyUserForm";
import { grantFromPreset } from "../permissions/permissionGrant";
import { CompanyUserEditor } from "./CompanyUserEditor";

/** A user's details, login name, role and permissions; the owner's role stays as registered. */
export function EditCompanyUserPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const { id } = useParams({ from: "/settings/company-users/$id/edit" });
  const user = useQuery(companyUserQuery(id));
  const options = useQuery(companyUserFormOptionsQuery());
  const change = useChangeCompanyUser(id);
  const error = user.error ?? options.error;
  if (error) return <Alert tone="error">{error.message}</Alert>;
  if (!user.data || !options.data) return <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  const saved = user.data;
  return (
    <CompanyUserEditor
      mode="edit"
      initial={formFromUser(saved)}
      startGrant={(template) => grantFromPreset(template, saved.roles)}
      recordName={companyUserShortName(saved, saved.username ?? "")}
      roleLocked={saved.isOwnerRegistrar === true}
      save={(form, grant) => change.mutateAsync(changeUserBody(form, grant))}
      savedFlash={() => flash.success("user_update_success", "User updated.")}
      failureText={t("label.could_not_update_user", { defaultValue: "Could not update the user." })}
      onFailure={(message) => flash.toast.error(message)}
    />
  );
}
