import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import { FormField } from "../ui/FormField";
import { Input } from "../ui/Input";
import { Switch } from "../ui/Switch";
import { UserAccountLayout } from "./UserAccountLayout";
import { useCodeConfirmedChange } from "./useCodeConfirmedChange";
import { accountKeys, usernameInfoQuery } from "./userAccountApi";
import { VerificationCodeRequest } from "./VerificationCodeRequest";

/** `/profile/change-username`: a new sign-in address, confirmed with a code e-mailed to the user. */
export function ChangeUsernamePage() {
  const { t } = useTranslation();
  const info = useQuery(usernameInfoQuery());
  const [newUsername, setNewUsername] = useState("");
  const [verifyCode, setVerifyCode] = useState("");
  const [updateContact, setUpdateContact] = useState(false);
  const { saving, error, done, refetchInfo, submit } = useCodeConfirmedChange({
    infoKey: accountKeys.usernameInfo(),
    path: "/api/v1/change-username",
    failureText: "Failed to change username.",
    flashKey: "username_change_success",
    flashText: "Username updated successfully.",
  });
  const pending = info.data?.hasPendingToken === true;
  const ready = pending && newUsername.trim() !== "" && verifyCode.trim() !== "";

  return (
    <UserAccountLayout>
      <div className="qv-form-tile qv-form-narrow">
        <form
          onSubmit={(event) =>
            void submit(event, ready, { newUsername, verifyCode, updateContact }, () => {
              setNewUsername("");
              setVerifyCode("");
              setUpdateContact(false);
            })
          }
        >
          {done && (
            <Alert tone="success">
              {t("label.username_updated_successfully", { defaultValue: "Username updated successfully." })}
            </Alert>
          )}
          {error !== null && <Alert tone="error">{error}</Alert>}
          <dl className="mb-3">
            <dt className="small text-muted">
              {t("label.current_username", { defaultValue: "Current username" })}
            </dt>
            <dd className="fw-bold">{info.data?.currentUsername}</dd>
            <dt className="small text-muted">{t("label.mailbox", { defaultValue: "Mailbox" })}</dt>
            <dd className="fw-bold">{info.data?.mailboxEmail}</dd>
          </dl>
          <FormField label={t("label.new_username", { defaultValue: "New username" })}>
            <Input
              type="email"
              value={newUsername}
              onChange={(event) => setNewUsername(event.target.value)}
            />
          </FormField>
          <Switch
            label={t("label.update_contact_email", { defaultValue: "Also update contact email address" })}
            checked={updateContact}
            onChange={(event) => setUpdateContact(event.target.checked)}
          />
          <VerificationCodeRequest
            info={info.data}
            body={{ dataType: "change_username" }}
            label={t("label.send_verify_code", { defaultValue: "Send verification code" })}
            onSent={refetchInfo}
          />
          <FormField label={t("label.verification_code", { defaultValue: "Verification code" })}>
            <Input
              autoComplete="one-time-code"
              disabled={!pending}
              value={verifyCode}
              onChange={(event) => setVerifyCode(event.target.value)}
            />
          </FormField>
          <Button type="submit" loading={saving} disabled={!ready}>
            {saving ? "Saving…" : t("label.change_username", { defaultValue: "Change username" })}
          </Button>
        </form>
      </div>
    </UserAccountLayout>
  );
}
