import { useQuery } from "@tanstack/react-query";
import { useNavigate, useParams } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { useSaveErrors } from "../../foundation/api/fieldErrors";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { PasswordInput } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { companyUserQuery, useChangeUserPassword } from "../api/companyUsers";
import { companyUserShortName } from "../model/companyUserForm";
import { companyUsersPath } from "./CompanyUserEditor";

const MIN_PASSWORD = 6;

/** Sets a new password for a user, optionally mailing it to them. */
export function ChangeUserPasswordPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const { id } = useParams({ from: "/settings/company-users/$id/change-password" });
  const user = useQuery(companyUserQuery(id));
  const change = useChangeUserPassword(id);
  const errors = useSaveErrors();
  const [password, setPassword] = useState("");
  const [confirmation, setConfirmation] = useState("");
  const [sendEmail, setSendEmail] = useState(false);
  const mismatch = confirmation !== "" && confirmation !== password;
  const name = user.data ? companyUserShortName(user.data, id) : id;

  const submit = async () => {
    errors.clear();
    try {
      await change.mutateAsync({ password, sendEmail });
      flash.success("user_password_change_success", "Password changed.");
      await navigate({ to: companyUsersPath });
    } catch (error) {
      const fallback = t("label.could_not_change_password", {
        defaultValue: "Could not change the password.",
      });
      const message = errors.fail(error as Error, fallback);
      if (message !== null) flash.toast.error(message);
    }
  };
  return (
    <>
      <RecordHeader
        back={{ to: companyUsersPath }}
        recordName={`${t("label.change_password_title", { defaultValue: "Change password — " })}${name}`}
      />
      <form
        className="col-lg-6"
        onSubmit={(event) => {
          event.preventDefault();
          if (!mismatch && !change.isPending) void submit();
        }}
      >
        <FormSection tile>
          <FormField
            label={t("label.new_password", { defaultValue: "New password" })}
            required
            error={errors.errors.password}
          >
            <PasswordInput
              required
              minLength={MIN_PASSWORD}
              autoComplete="new-password"
              value={password}
              onChange={(event) => {
                setPassword(event.target.value);
                errors.clearField("password");
              }}
            />
          </FormField>
          <FormField
            label={t("label.confirm_password", { defaultValue: "Confirm password" })}
            required
            error={
              mismatch
                ? t("label.passwords_do_not_match", { defaultValue: "Passwords do not match." })
                : undefined
            }
          >
            <PasswordInput
              required
              autoComplete="new-password"
              value={confirmation}
              onChange={(event) => setConfirmation(event.target.value)}
            />
          </FormField>
          <Switch
            label={t("label.send_new_password_by_email", { defaultValue: "Send new password by email" })}
            checked={sendEmail}
            onChange={(event) => setSendEmail(event.target.checked)}
          />
          <button
            type="submit"
            className="btn btn-primary mt-3"
            disabled={mismatch || password !== confirmation || change.isPending}
          >
            {t("label.change_password", { defaultValue: "Change password" })}
          </button>
        </FormSection>
      </form>
    </>
  );
}
