import { useTranslation } from "react-i18next";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useCreateCompanyUser } from "../api/companyUsers";
import { createUserBody, emptyCompanyUser } from "../model/companyUserForm";
import { CompanyUserEditor } from "./CompanyUserEditor";

/** A login made here for someone, with their role and permissions. */
export function CreateCompanyUserPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const create = useCreateCompanyUser();
  return (
    <CompanyUserEditor
      mode="create"
      initial={emptyCompanyUser}
      startGrant={null}
      save={(form, grant) => create.mutateAsync(createUserBody(form, grant))}
      savedFlash={() => flash.success("user_information_create_success", "User created.")}
      failureText={t("label.could_not_create_user", { defaultValue: "Could not create the user." })}
      onFailure={(message) => flash.toast.error(message)}
    />
  );
}
