import { useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { sendFeatureRequest } from "../api/support";
import { useOnePress } from "../../foundation/actions/useOnePress";

/** A feature request to the provider; the subject may come from the address. */
export function FeatureRequestPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.feature_request", { defaultValue: "Feature request" }));
  const flash = useFlash();
  const search = useSearch({ from: "/feature-request" });
  const [subject, setSubject] = useState(search.subject ?? "");
  const [description, setDescription] = useState("");
  const [sending, setSending] = useState(false);

  const submitPress = useOnePress();
  const submit = () =>
    submitPress.run(async () => {
      setSending(true);
      try {
        await sendFeatureRequest({ subject: subject.trim(), description: description.trim() });
        flash.success("feature_request_submit_success", "Feature request submitted. Thank you!");
        setSubject("");
        setDescription("");
      } catch {
        flash.error("featureRequest_from_submit_error", "Could not send request. Please try again.");
      } finally {
        setSending(false);
      }
    });

  return (
    <Card className="mx-auto">
      <p>
        {t("label.have_an_idea_for_a_new_feature_or_improv", {
          defaultValue: "Have an idea for a new feature or improvement? Let us know below.",
        })}
      </p>
      <form
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <FormField label={t("label.subject", { defaultValue: "Subject" })} required className="mb-3">
          <Input value={subject} required onChange={(event) => setSubject(event.target.value)} />
        </FormField>
        <FormField label={t("label.description", { defaultValue: "Description" })} required className="mb-3">
          <Textarea
            rows={6}
            value={description}
            required
            onChange={(event) => setDescription(event.target.value)}
          />
        </FormField>
        <Button type="submit" disabled={sending}>
          {sending
            ? t("label.sending", { defaultValue: "Sending…" })
            : t("label.send_request", { defaultValue: "Send request" })}
        </Button>
      </form>
    </Card>
  );
}
