import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useSaveErrors } from "../../foundation/api/fieldErrors";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useAddSender } from "../api/mail";

type Props = { onAdded: (confirmationSent: boolean) => void };

/** The form that adds a sender address and sends its confirmation link. */
export function AddSenderForm({ onAdded }: Props) {
  const { t } = useTranslation();
  const flash = useFlash();
  const add = useAddSender();
  const errors = useSaveErrors();
  const [senderFrom, setSenderFrom] = useState("");
  const [senderName, setSenderName] = useState("");
  const [replyTo, setReplyTo] = useState("");
  const [isDefault, setIsDefault] = useState(false);

  const submit = () => {
    errors.clear();
    add.mutate(
      {
        senderFrom: senderFrom.trim(),
        senderName: senderName.trim(),
        senderReplyTo: replyTo.trim() || null,
        isDefault,
      },
      {
        onSuccess: ({ confirmationSent }) => onAdded(confirmationSent),
        onError: (error) => {
          const message = errors.fail(
            error,
            t("label.could_not_add_sender", { defaultValue: "Could not add the sender." }),
          );
          if (message !== null) flash.toast.error(message);
        },
      },
    );
  };

  return (
    <Card className="mb-3" title={t("label.add_email_sender", { defaultValue: "Add sender email" })}>
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <div className="row g-3">
          <FormField
            className="col-md-4"
            label={t("label.email_address", { defaultValue: "Email address" })}
            required
            error={errors.errors.senderFrom}
          >
            <Input
              type="email"
              value={senderFrom}
              required
              onChange={(event) => setSenderFrom(event.target.value)}
            />
          </FormField>
          <FormField
            className="col-md-4"
            label={t("label.sender_name", { defaultValue: "Sender name" })}
            required
            error={errors.errors.senderName}
          >
            <Input value={senderName} required onChange={(event) => setSenderName(event.target.value)} />
          </FormField>
          <FormField
            className="col-md-4"
            label={t("label.reply_to", { defaultValue: "Reply-to" })}
            error={errors.errors.senderReplyTo}
          >
            <Input type="email" value={replyTo} onChange={(event) => setReplyTo(event.target.value)} />
          </FormField>
        </div>
        <Switch
          className="my-3"
          inline
          label={t("label.set_as_default_sender", { defaultValue: "Set as default sender" })}
          checked={isDefault}
          onChange={(event) => setIsDefault(event.target.checked)}
        />
        <div>
          <Button type="submit" disabled={add.isPending}>
            {add.isPending
              ? t("label.sending", { defaultValue: "Sending…" })
              : t("label.add_and_send_confirmation", { defaultValue: "Add & send confirmation" })}
          </Button>
        </div>
      </form>
    </Card>
  );
}
