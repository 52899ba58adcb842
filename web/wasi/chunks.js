// What a terminal holds for the program, as a terminal in canonical mode
// delivers it: chunks (a line with its line end, or the text that Ctrl-D
// sent; an empty chunk is the end of the input), each read whole or in
// parts, one chunk at most a read.
export class Chunks {
    #chunks = [];
    #read = [];

    push(chunk) {
        this.#chunks.push(chunk);
    }

    get empty() {
        return this.#chunks.length === 0;
    }

    // At most `size` bytes of the first chunk, which leave it.
    take(size) {
        const chunk = this.#chunks[0];
        const data = chunk.slice(0, size);
        this.#read.push(data);
        if (data.length === chunk.length) {
            this.#chunks.shift();
        } else {
            this.#chunks[0] = chunk.slice(size);
        }
        return data;
    }

    // How many bytes it holds, as FIONREAD counts them.
    get waiting() {
        return this.#chunks.reduce((total, chunk) => total + chunk.length, 0);
    }

    // The chunks not read.
    get unread() {
        return this.#chunks;
    }

    // All that was read, as text.
    get text() {
        const decoder = new TextDecoder();
        return this.#read.map((data) => decoder.decode(data, { stream: true })).join("") + decoder.decode();
    }
}
