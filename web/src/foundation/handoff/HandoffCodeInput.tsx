import { Input } from "../ui/Input";

export type HandoffCodeInputProps = { name: string; value: string; onChange: (value: string) => void };

/** The field for the code the desktop app shows: typed as read, in capitals, without suggestions. */
export function HandoffCodeInput({ name, value, onChange }: HandoffCodeInputProps) {
  return (
    <Input
      name={name}
      autoComplete="off"
      autoCapitalize="characters"
      spellCheck={false}
      placeholder="XXXX-XXXX"
      value={value}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}
