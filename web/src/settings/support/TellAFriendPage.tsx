import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { sendTellAFriend, tellAFriendQuery } from "../api/support";
import { useOnePress } from "../../foundation/actions/useOnePress";

/** Recommends the application to someone by e-mail. */
export function TellAFriendPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.tell_a_friend", { defaultValue: "Tell a friend" }));
  const flash = useFlash();
  const sender = useQuery(tellAFriendQuery());
  const [yourName, setYourName] = useState("");
  const [friendEmail, setFriendEmail] = useState("");
  const [message, setMessage] = useState("");
  const [sending, setSending] = useState(false);

  const submitPress = useOnePress();
  const submit = () =>
    submitPress.run(async () => {
      setSending(true);
      try {
        await sendTellAFriend({
          friendEmail: friendEmail.trim(),
          yourName: yourName.trim(),
          message: message.trim(),
        });
        flash.success("tell_a_friend_success", "Your invitation has been sent.");
        setYourName("");
        setFriendEmail("");
        setMessage("");
      } catch {
        flash.error("tell_a_friend_error", "Could not send the invitation. Please try again.");
      } finally {
        setSending(false);
      }
    });

  return (
    <Card>
      <p>
        {t("label.know_someone_who_might_benefit_from_this", {
          defaultValue: "Know someone who might benefit from this application? Send them an invitation.",
        })}
      </p>
      <form
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <div className="row g-3 mb-3">
          <FormField className="col-md-6" label={t("label.your_name", { defaultValue: "Your name" })}>
            <Input value={yourName} onChange={(event) => setYourName(event.target.value)} />
          </FormField>
          <FormField className="col-md-6" label={t("label.your_email", { defaultValue: "Your email" })}>
            <Input value={sender.data?.senderAddress ?? ""} readOnly />
          </FormField>
          <FormField
            className="col-md-6"
            label={t("label.friends_email", { defaultValue: "Friend's email" })}
            required
          >
            <Input
              type="email"
              value={friendEmail}
              required
              onChange={(event) => setFriendEmail(event.target.value)}
            />
          </FormField>
          <FormField className="col-12" label={t("label.message", { defaultValue: "Message" })} required>
            <Textarea
              rows={5}
              value={message}
              required
              onChange={(event) => setMessage(event.target.value)}
            />
          </FormField>
        </div>
        <Button type="submit" disabled={sending}>
          {sending
            ? t("label.sending", { defaultValue: "Sending…" })
            : t("label.send_invitation", { defaultValue: "Send invitation" })}
        </Button>
      </form>
    </Card>
  );
}
