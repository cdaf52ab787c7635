import { useQuery } from "@tanstack/react-query";
import { useNavigate, useParams } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { useSaveErrors } from "../../foundation/api/fieldErrors";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input } from "../../foundation/ui/Input";
import { QueryView } from "../../foundation/ui/QueryView";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { companyUserQuery, useChangeUsername, type CompanyUser } from "../api/companyUsers";
import { companyUserShortName } from "../model/companyUserForm";
import { companyUsersPath } from "./CompanyUserEditor";

function ChangeUsernameForm({ id, user }: { id: string; user: CompanyUser }) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const change = useChangeUsername(id);
  const errors = useSaveErrors();
  const [username, setUsername] = useState(user.username ?? "");

  const submit = async () => {
    errors.clear();
    try {
      await change.mutateAsync({ username });
      flash.success("user_username_change_success", "Username changed.");
      await navigate({ to: companyUsersPath });
    } catch (error) {
      const fallback = t("label.could_not_change_username", {
        defaultValue: "Could not change the username.",
      });
      const message = errors.fail(error as Error, fallback);
      if (message !== null) flash.toast.error(message);
    }
  };
  return (
    <>
      <RecordHeader
        back={{ to: companyUsersPath }}
        recordName={`${t("label.change_username_title", { defaultValue: "Change username — " })}${companyUserShortName(user, id)}`}
      />
      <form
        className="col-lg-6"
        onSubmit={(event) => {
          event.preventDefault();
          if (!change.isPending) void submit();
        }}
      >
        <FormSection tile>
          <FormField
            label={t("label.username_email_address", { defaultValue: "Username (email address)" })}
            required
            error={errors.errors.username}
            help={t("help.changing_username_updates_mailbox", {
              defaultValue: "Changing the username updates the mailbox address automatically.",
            })}
          >
            <Input
              type="email"
              required
              value={username}
              onChange={(event) => {
                setUsername(event.target.value);
                errors.clearField("username");
              }}
            />
          </FormField>
          <button type="submit" className="btn btn-primary" disabled={change.isPending}>
            {t("label.change_username", { defaultValue: "Change username" })}
          </button>
        </FormSection>
      </form>
    </>
  );
}

/** Gives a user a new login name. */
export function ChangeUsernamePage() {
  const { id } = useParams({ from: "/settings/company-users/$id/change-username" });
  const user = useQuery(companyUserQuery(id));
  return <QueryView query={user}>{(record) => <ChangeUsernameForm id={id} user={record} />}</QueryView>;
}
