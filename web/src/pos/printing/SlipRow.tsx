export type SlipRowProps = { label: string; amount: string; strong?: boolean };

/** A label on the left and its amount on the right of a receipt; a strong row prints in bold. */
export function SlipRow({ label, amount, strong = false }: SlipRowProps) {
  return (
    <div className="pos-slip__row">
      {strong ? <strong>{label}</strong> : <span>{label}</span>}
      {strong ? <strong>{amount}</strong> : <span>{amount}</span>}
    </div>
  );
}
